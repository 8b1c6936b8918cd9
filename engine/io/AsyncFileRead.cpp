/*
 * Reads a whole file into memory on its own thread, in 64 KiB blocks, while a process-wide count
 * tracks the reads still running. The constructor raises the count and starts the worker, which
 * reads, sets the done flag after its results, then lowers the count. WaitForPending sleeps until
 * the count is zero. The destructor cancels and joins, so the worker cannot outlive the members it
 * uses.
 */
#include "engine/io/AsyncFileRead.h"

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <mutex>
#include <system_error>

namespace engine {
namespace {

struct Pending {
    std::mutex mutex;
    std::condition_variable done;
    int count = 0;
};

Pending& InFlight() {
    static Pending pending;
    return pending;
}

void Begin() {
    std::lock_guard lock(InFlight().mutex);
    ++InFlight().count;
}

void Finish() {
    {
        std::lock_guard lock(InFlight().mutex);
        --InFlight().count;
    }
    InFlight().done.notify_all();
}

}  // namespace

void AsyncFileRead::WaitForPending() {
    std::unique_lock lock(InFlight().mutex);
    InFlight().done.wait(lock, [] { return InFlight().count == 0; });
}

AsyncFileRead::AsyncFileRead(std::filesystem::path path) : m_path(std::move(path)) {
    // Counted before the thread exists, so a WaitForPending right after construction cannot miss
    // this read.
    Begin();
    m_worker = std::thread([this] {
        Run();
        Finish();
    });
}

AsyncFileRead::~AsyncFileRead() {
    Cancel();
    if (m_worker.joinable()) m_worker.join();
}

void AsyncFileRead::Run() {
    std::error_code ec;
    const bool isFolder = std::filesystem::is_directory(m_path, ec);
    std::ifstream in(m_path, std::ios::binary);
    if (!in || isFolder) {
        m_error = isFolder ? "Is a directory"
                           : (errno ? std::generic_category().message(errno) : "cannot open");
    } else {
        const auto size = std::filesystem::file_size(m_path, ec);
        if (!ec) m_bytes.reserve(size);
        constexpr size_t kChunk = 64 * 1024;
        char buffer[kChunk];
        while (in) {
            if (m_cancel.load(std::memory_order_relaxed)) {
                m_error = "cancelled";
                break;
            }
            in.read(buffer, kChunk);
            m_bytes.append(buffer, static_cast<size_t>(in.gcount()));
            if (!ec && size > 0) {
                m_progress.store(static_cast<float>(m_bytes.size()) / static_cast<float>(size),
                                 std::memory_order_relaxed);
            }
        }
        if (m_error.empty() && in.bad()) m_error = "read error";
        // A cancelled or failed read hands out no partial bytes.
        if (!m_error.empty()) m_bytes.clear();
    }
    m_progress.store(1, std::memory_order_relaxed);
    // The release pairs with the acquire in IsDone, making the bytes and error visible to the
    // polling thread.
    m_done.store(true, std::memory_order_release);
}

}  // namespace engine
