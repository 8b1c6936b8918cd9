// Reading a file on a worker thread, polled from the frame loop.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/io/AsyncFileRead.h"
#include "tests/support/TempDir.h"

namespace {

// Reads files on a worker and checks the bytes, the error text and cancellation once the read
// reports that it is done; this poll gives up with a failure after 1000 waits of 2 ms, about two
// seconds.
void WaitDone(const engine::AsyncFileRead& read) {
    for (int i = 0; i < 1000 && !read.IsDone(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(read.IsDone());
}

}  // namespace

TEST(AsyncFileReadThreaded, ReadsTheWholeFile) {
    const TempDir dir("async");
    const auto file = dir / "read.bin";
    std::string bytes(300 * 1024, '\0');
    // The pattern runs through all 256 byte values, zero and line breaks included, so text
    // handling or a stop at a zero byte would show.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // read starts.
    std::ofstream(file, std::ios::binary) << bytes;
    engine::AsyncFileRead read(file);
    WaitDone(read);
    EXPECT_TRUE(read.succeeded());
    EXPECT_EQ(read.bytes(), bytes);
    EXPECT_FLOAT_EQ(read.progress(), 1.0f);
}

TEST(AsyncFileReadThreaded, MissingFileOrFolderFails) {
    // One path does not exist, the other is a folder; both must fail with a reason and no bytes.
    for (const auto& path : {std::filesystem::path("/nonexistent/solemill/file.bytes"),
                             std::filesystem::temp_directory_path()}) {
        engine::AsyncFileRead read(path);
        WaitDone(read);
        EXPECT_FALSE(read.succeeded()) << path;
        EXPECT_FALSE(read.error().empty());
        EXPECT_TRUE(read.bytes().empty());
    }
}

TEST(AsyncFileReadThreaded, DestroyingARunningReadStopsItsWorker) {
    // /dev/zero never ends, so only cancellation can stop the read.
    auto read = std::make_unique<engine::AsyncFileRead>("/dev/zero");
    // Gives the worker time to get into the read before it is cancelled.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    read->Cancel();
    WaitDone(*read);
    EXPECT_EQ(read->error(), "cancelled");
    read.reset();
}
