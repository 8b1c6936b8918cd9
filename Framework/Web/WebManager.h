// The web-request manager of the registry: text requests on worker threads whose answers are
// handed to their callbacks by the per-frame driver, on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Core/IMgr.h"
#include "engine/io/HttpClient.h"

namespace Kestrel {

class WebManager : public IMgr {
public:
    using TextCb = std::function<void(const std::string&)>;

    // Requests go through `client`; the process's libcurl client when null.
    explicit WebManager(engine::IHttpClient* client = nullptr);
    ~WebManager() override;

    void Init() override {}
    // Ready once the per-frame driver exists, which carries the requests' callbacks.
    bool IsInited() override;
    bool CanSkip() override { return true; }
    // Stops every running request; their callbacks are not called.
    void Dispose() override;

    // GETs `url`. In a later frame: a transport failure calls errCb(error text); a 200 answer
    // calls cb(body); any other answer calls neither (an error line names the code).
    void SendWebRequest(const std::string& url, TextCb cb, TextCb errCb);
    void SendWebRequest(const engine::HttpRequest& request, TextCb cb, TextCb errCb);

    std::size_t PendingCount() const { return pending_.size(); }

private:
    struct Pending {
        std::string url;
        std::unique_ptr<engine::HttpTransfer> transfer;
        TextCb cb;
        TextCb errCb;
    };

    void Poll();
    void Hook(bool on);

    engine::IHttpClient* client_;
    std::vector<Pending> pending_;
    bool hooked_ = false;
};

}  // namespace Kestrel
