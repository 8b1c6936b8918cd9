// The download queue: runs queued web downloads one after another, each through a
// WebloadHandler, and tells their callbacks on the main thread.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "Framework/Core/MonoSingleton.h"
#include "Framework/Web/NetReq.h"
#include "engine/io/HttpClient.h"

namespace Kestrel {

class DownloadHelper : public MonoSingleton<DownloadHelper> {
public:
    // The client the downloads go through; the process's libcurl client unless set.
    void SetClient(engine::IHttpClient* client) { client_ = client; }

    void Add(std::shared_ptr<NetReq> request);
    // The queued or running download of `url`, or null.
    std::shared_ptr<NetReq> Find(const std::string& url) const;
    // Drops the download of `url`; a running one is stopped and keeps its temporary file, so a
    // later download to the same path resumes it.
    void Remove(const std::string& url);
    bool IsIdle() const { return !currentRequest && listRequest.empty(); }

    std::deque<std::shared_ptr<NetReq>> listRequest;
    std::shared_ptr<NetReq> currentRequest;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void StartNext();
    void Finish();

    engine::IHttpClient* client_ = nullptr;
};

}  // namespace Kestrel
