// One queued web download: where from, where to, who to tell, and its transfer while it runs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/HttpClient.h"

namespace Kestrel {

class WebloadHandler;

class NetReq {
public:
    NetReq(std::string url, std::string localPath);
    ~NetReq();

    std::string url;
    std::string localPath;
    std::vector<std::function<void(float)>> progressCbs;
    std::vector<std::function<void(std::int64_t)>> totalCbs;
    std::vector<std::function<void(const std::string&)>> completeCbs;  // the saved path
    std::vector<std::function<void(const std::string&)>> errorCbs;     // what went wrong

    void OnProgress(float share) const;
    void OnTotal(std::int64_t bytes) const;
    void OnComplete(const std::string& savedPath) const;
    void OnError(const std::string& error) const;

    // Set by the download queue while the request runs.
    std::unique_ptr<WebloadHandler> handler;
    std::unique_ptr<engine::HttpTransfer> transfer;
};

}  // namespace Kestrel
