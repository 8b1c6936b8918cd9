/*
 * Sends web requests and delivers their text results from the driver's update event.
 * SendWebRequest starts a transfer, stores it in pending_ and hooks Poll; Poll takes out the
 * finished transfers, unhooks once none are left and then runs the callbacks.
 */
#include "Framework/Web/WebManager.h"

#include "Framework/Core/SupportBehavior.h"
#include "engine/core/Log.h"
#include "engine/io/CurlHttpClient.h"

namespace Kestrel {

WebManager::WebManager(engine::IHttpClient* client) : client_(client) {}

WebManager::~WebManager() {
    Dispose();
}

bool WebManager::IsInited() {
    return SupportBehavior::Exists();
}

void WebManager::Dispose() {
    // The driver's event is bound to this object, so the binding must go before the object does.
    Hook(false);
    pending_.clear();  // each transfer cancels and waits for its worker
}

void WebManager::SendWebRequest(const std::string& url, TextCb cb, TextCb errCb) {
    engine::HttpRequest request;
    request.url = url;
    SendWebRequest(request, std::move(cb), std::move(errCb));
}

void WebManager::SendWebRequest(const engine::HttpRequest& request, TextCb cb, TextCb errCb) {
    engine::IHttpClient& client = client_ ? *client_ : engine::CurlHttpClient::Shared();
    pending_.push_back(
        {request.url, client.Start(request, nullptr), std::move(cb), std::move(errCb)});
    Hook(true);
}

void WebManager::Hook(bool on) {
    // Keeps Poll from being added twice when several requests are sent.
    if (on == hooked_) return;
    SupportBehavior* driver = on ? SupportBehavior::inst()
                                 : (SupportBehavior::Exists() ? SupportBehavior::inst() : nullptr);
    // hooked_ stays false without a driver, so the next request tries to hook again.
    if (on && !driver) return;
    hooked_ = on;
    if (!driver) return;
    if (on) {
        driver->m_onUpdate.Add(engine::Bind(this, &WebManager::Poll));
    } else {
        driver->m_onUpdate.Remove(engine::Bind(this, &WebManager::Poll));
    }
}

void WebManager::Poll() {
    // Finished requests leave the list before their callbacks run, so a callback may send a
    // new request.
    std::vector<Pending> finished;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->transfer->IsDone()) {
            finished.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Comes before the callbacks, so a request sent by one of them hooks Poll again.
    if (pending_.empty()) Hook(false);
    for (Pending& done : finished) {
        const engine::HttpResult& result = done.transfer->result();
        if (!result.error.empty()) {
            if (done.errCb) done.errCb(result.error);
        } else if (result.status == 200) {
            if (done.cb) done.cb(result.body);
        } else {
            // A status other than 200, such as 404, is only logged; neither callback runs.
            engine::Log::Error("Web request " + done.url + " answered " +
                               std::to_string(result.status));
        }
    }
}

}  // namespace Kestrel
