/*
 * Holds a download's callbacks and passes each event to them in list order, skipping empty ones.
 */
#include "Framework/Web/NetReq.h"

#include "Framework/Web/WebloadHandler.h"

namespace Kestrel {

NetReq::NetReq(std::string url, std::string localPath)
    : url(std::move(url)), localPath(std::move(localPath)) {}

// The transfer writes through the handler, so it stops before the handler goes.
NetReq::~NetReq() {
    transfer.reset();
    // Deleting the handler needs the full WebloadHandler type, which the header only declares.
    handler.reset();
}

void NetReq::OnProgress(float share) const {
    // A callback must not change the list being walked, as that can invalidate the loop's
    // iterators.
    for (const auto& cb : progressCbs)
        if (cb) cb(share);
}
void NetReq::OnTotal(std::int64_t bytes) const {
    for (const auto& cb : totalCbs)
        if (cb) cb(bytes);
}
void NetReq::OnComplete(const std::string& savedPath) const {
    for (const auto& cb : completeCbs)
        if (cb) cb(savedPath);
}
void NetReq::OnError(const std::string& error) const {
    for (const auto& cb : errorCbs)
        if (cb) cb(error);
}

}  // namespace Kestrel
