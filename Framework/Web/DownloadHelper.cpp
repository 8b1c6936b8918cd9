/*
 * Drives one download at a time from the update loop. Update starts the next queued request when
 * none is running, pumps the running handler and finishes the request once its transfer is done. A
 * request moves from listRequest to currentRequest and has left both before its completion or
 * error callbacks run. Wherever a running request is dropped, its transfer goes before the handler
 * is abandoned, because the transfer writes into that handler.
 */
#include "Framework/Web/DownloadHelper.h"

#include <filesystem>

#include "Framework/Web/WebloadHandler.h"
#include "engine/core/Log.h"
#include "engine/io/CurlHttpClient.h"

namespace Kestrel {

void DownloadHelper::Add(std::shared_ptr<NetReq> request) {
    listRequest.push_back(std::move(request));
}

std::shared_ptr<NetReq> DownloadHelper::Find(const std::string& url) const {
    if (currentRequest && currentRequest->url == url) return currentRequest;
    for (const auto& request : listRequest)
        if (request->url == url) return request;
    return nullptr;
}

void DownloadHelper::Remove(const std::string& url) {
    // Dropped requests are not told: neither OnComplete nor OnError is called here.
    std::erase_if(listRequest, [&](const auto& request) { return request->url == url; });
    if (currentRequest && currentRequest->url == url) {
        currentRequest->transfer.reset();  // cancels and waits for the worker
        currentRequest->handler->Abandon();
        currentRequest.reset();
    }
}

void DownloadHelper::Update() {
    if (!currentRequest) StartNext();
    if (!currentRequest) return;
    currentRequest->handler->Pump();
    if (currentRequest->transfer->IsDone()) Finish();
}

void DownloadHelper::StartNext() {
    // A request whose handler reports an open error is told so and passed over, and the loop tries
    // the next one in the same frame.
    while (!currentRequest && !listRequest.empty()) {
        std::shared_ptr<NetReq> request = listRequest.front();
        listRequest.pop_front();
        auto handler = std::make_unique<WebloadHandler>(request->localPath);
        if (!handler->openError().empty()) {
            request->OnError(handler->openError());
            continue;
        }
        NetReq* raw = request.get();
        // The request owns the handler, so a raw pointer is enough; a shared_ptr captured here
        // would form a cycle and keep both alive.
        handler->onProgress = [raw](float share) { raw->OnProgress(share); };
        handler->onTotal = [raw](std::int64_t bytes) { raw->OnTotal(bytes); };
        engine::HttpRequest http;
        http.url = request->url;
        http.rangeFrom = handler->downedLength();
        http.receiveBufferBytes = static_cast<long>(WebloadHandler::kReceiveBufferBytes);
        engine::IHttpClient& client = client_ ? *client_ : engine::CurlHttpClient::Shared();
        request->handler = std::move(handler);
        request->transfer = client.Start(http, request->handler.get());
        currentRequest = std::move(request);
    }
}

void DownloadHelper::Finish() {
    // Clearing currentRequest first lets a callback queue new work, while the local pointer keeps
    // this request alive until the function returns.
    std::shared_ptr<NetReq> request = std::move(currentRequest);
    currentRequest.reset();
    const engine::HttpResult& result = request->transfer->result();
    std::string error = result.error;
    // A status outside 200 to 299 is a failure even if the transfer had no error; 206, the answer
    // to a resumed range, passes.
    if (error.empty() && (result.status < 200 || result.status >= 300)) {
        error = "the server answered " + std::to_string(result.status) + " for " + request->url;
        if (result.status == 416) {
            // What is on disk does not fit the file on the server: start over next time.
            request->handler->Abandon();
            std::error_code ec;
            std::filesystem::remove(request->handler->tempPath(), ec);
        }
    }
    std::string savedPath;
    if (error.empty()) {
        // Complete can fill in error itself, which is why error is tested again below.
        savedPath = request->handler->Complete(error);
    } else {
        request->handler->Abandon();
    }
    if (!error.empty()) {
        engine::Log::Error("Download of " + request->url + " failed: " + error);
        request->OnError(error);
        return;
    }
    request->OnComplete(savedPath);
}

void DownloadHelper::OnDestroy() {
    listRequest.clear();
    if (currentRequest) {
        currentRequest->transfer.reset();
        currentRequest->handler->Abandon();
        currentRequest.reset();
    }
}

}  // namespace Kestrel
