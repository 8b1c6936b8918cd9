// The HTTP client on libcurl. Implements: GET over http and https only (redirects too), TLS
// peer and host verification always on, resume by Range, connect and stall time-outs,
// cancellation, one worker thread per transfer.
#pragma once

#include <atomic>

#include "engine/io/HttpClient.h"

namespace engine {

class CurlHttpClient : public IHttpClient {
public:
    CurlHttpClient();
    std::unique_ptr<HttpTransfer> Start(const HttpRequest& request, IHttpBodySink* sink) override;

    // The process's client, for managers that are not handed one.
    static CurlHttpClient& Shared();
    // Transfers started by every client in this process (the headless run reports it).
    static long TransfersStarted();

private:
    static std::atomic<long> started_;
};

}  // namespace engine
