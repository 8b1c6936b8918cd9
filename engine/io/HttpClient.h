// HTTP requests for the layers above: each transfer runs on a worker thread of its own and is
// polled from the frame loop, which hands its outcome to game code on the main thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct HttpRequest {
    std::string url;
    // Above 0: only the bytes from this offset on are asked for ("Range: bytes=N-"), to resume
    // a download.
    std::int64_t rangeFrom = 0;
    long connectTimeoutSeconds = 15;
    // A transfer slower than one byte per second for this long ends with an error.
    long stallSeconds = 30;
    // Size of the receive buffer, so of the blocks a sink gets; 0 keeps the client's default.
    long receiveBufferBytes = 0;
};

// Receives a response body on the transfer's worker thread, block by block.
class IHttpBodySink {
public:
    virtual ~IHttpBodySink() = default;
    // Once, before the first block of a successful (2xx) response: its status and the length
    // of this response's body (-1 when not announced). False refuses the body: the transfer
    // ends with an error.
    virtual bool OnResponse(long status, std::int64_t contentLength) = 0;
    // Each block of the body; false stops the transfer with an error.
    virtual bool OnBlock(const char* data, std::size_t size) = 0;
};

struct HttpResult {
    // Why no complete response arrived (no connection, cut off, cancelled, refused by the sink);
    // empty when one did.
    std::string error;
    // The response code, 0 when none arrived.
    long status = 0;
    // The body of a transfer started without a sink, and the body of any non-2xx response.
    std::string body;
};

class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;
    // True once the transfer has finished, failed or been cancelled; result() only then.
    virtual bool IsDone() const = 0;
    virtual const HttpResult& result() const = 0;
    // Asks the worker to stop; IsDone() follows soon with the error "cancelled".
    virtual void Cancel() = 0;
    // Blocks until the worker has stopped.
    virtual void Wait() = 0;
};

class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    // Starts the request at once on a worker thread. A 2xx body goes to `sink` when one is
    // given (it must outlive the transfer), else into result().body.
    virtual std::unique_ptr<HttpTransfer> Start(const HttpRequest& request,
                                                IHttpBodySink* sink) = 0;
};

}  // namespace engine
