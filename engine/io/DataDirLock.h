// An exclusive hold on the persistent-data folder, so that two running copies of the game (or the
// game and a save import) never write the same save.
#pragma once

#include <filesystem>
#include <memory>

namespace engine {

class DataDirLock {
public:
    // Creates `dir` if needed and takes its lock file ("solemill.lock"). Throws
    // std::runtime_error naming the folder when it cannot be used as a folder, or when another
    // process holds the lock. The lock is released when the object is destroyed or the process
    // ends, however it ends.
    static std::unique_ptr<DataDirLock> Acquire(const std::filesystem::path& dir);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

private:
    explicit DataDirLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
