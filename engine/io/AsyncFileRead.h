// Reads a whole local file on a worker thread; the frame loop polls IsDone() and takes the bytes.
#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

namespace engine {

class AsyncFileRead {
public:
    // Starts reading `path` at once on its own thread.
    explicit AsyncFileRead(std::filesystem::path path);
    // Cancels a read still running and waits for the worker to stop.
    ~AsyncFileRead();
    AsyncFileRead(const AsyncFileRead&) = delete;
    AsyncFileRead& operator=(const AsyncFileRead&) = delete;

    const std::filesystem::path& path() const { return m_path; }

    // True once the read has finished, failed or been cancelled; the results below may be read
    // only then.
    bool IsDone() const { return m_done.load(std::memory_order_acquire); }
    // Share of the file read so far, 0 to 1 (1 once done).
    float progress() const { return m_progress.load(std::memory_order_relaxed); }

    // After IsDone(): true when the whole file was read.
    bool succeeded() const { return m_error.empty(); }
    // After IsDone(): why the read failed ("No such file or directory", "cancelled"); empty on
    // success.
    const std::string& error() const { return m_error; }
    // After IsDone(): the file's bytes; empty on failure.
    const std::string& bytes() const { return m_bytes; }
    std::string TakeBytes() { return std::move(m_bytes); }

    // Asks the worker to stop; IsDone() follows soon with the error "cancelled".
    void Cancel() { m_cancel.store(true, std::memory_order_relaxed); }

    // Blocks until every read started so far is done. Headless runs call it before each frame:
    // their frames take no real time, so a read would otherwise seem to take forever in game
    // time, and finishing reads by the next frame keeps a run repeatable.
    static void WaitForPending();

private:
    void Run();

    std::filesystem::path m_path;
    std::string m_bytes;
    std::string m_error;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_cancel{false};
    std::atomic<float> m_progress{0};
    std::thread m_worker;
};

}  // namespace engine
