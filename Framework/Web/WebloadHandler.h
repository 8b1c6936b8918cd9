// Receives a download into "<savePath>.temp", resuming from whatever an earlier attempt left
// there, and moves it to savePath only once the whole body has arrived.
#pragma once

#include <atomic>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

#include "engine/io/HttpClient.h"

namespace Kestrel {

class WebloadHandler : public engine::IHttpBodySink {
public:
    static constexpr std::size_t kReceiveBufferBytes = 204800;

    // Opens (or creates) the temporary file for appending; downedLength() is its length.
    explicit WebloadHandler(std::string savePath);

    std::function<void(std::int64_t)> onTotal;
    std::function<void(float)> onProgress;
    std::function<void(const std::string&)> onComplete;

    const std::string& savePath() const { return savePath_; }
    const std::string& fileName() const { return fileName_; }
    std::string tempPath() const { return savePath_ + ".temp"; }
    // Why the temporary file could not be opened; empty when it could.
    const std::string& openError() const { return openError_; }
    std::int64_t downedLength() const { return downed_.load(std::memory_order_relaxed); }
    // Whole length of the file (what was on disk plus what the server announced), -1 unknown.
    std::int64_t contentLength() const { return content_.load(std::memory_order_relaxed); }

    // Worker thread.
    bool OnResponse(long status, std::int64_t contentLength) override;
    bool OnBlock(const char* data, std::size_t size) override;

    // Main thread, every frame: hands a newly announced length and new progress to the
    // callbacks.
    void Pump();
    // Main thread, once the transfer succeeded: closes the file and moves it into place.
    // Returns the final path and calls onComplete; returns "" with `error` set when the body
    // is incomplete or the move fails (the temporary file is then kept for a resume).
    std::string Complete(std::string& error);
    // Main thread, after a failed transfer: closes the file, keeping what arrived.
    void Abandon();

private:
    std::string savePath_;
    std::string fileName_;
    std::string openError_;
    std::ofstream file_;
    std::atomic<std::int64_t> downed_{0};
    std::atomic<std::int64_t> content_{-1};
    std::atomic<bool> failedBlock_{false};
    std::int64_t announcedTotal_ = -1;
    std::int64_t reportedDowned_ = -1;
};

}  // namespace Kestrel
