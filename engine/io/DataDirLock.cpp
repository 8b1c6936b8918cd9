/*
 * Makes a data folder exclusive to one holder through a non-blocking flock on a file inside it.
 * Acquire creates the folder, opens the file and locks it, and only then builds the object, which
 * owns the descriptor until its destructor closes it.
 */
#include "engine/io/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace engine {

std::unique_ptr<DataDirLock> DataDirLock::Acquire(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Whether a folder is there decides, not `ec`, which only supplies the reason for the message.
    if (!std::filesystem::is_directory(dir)) {
        throw std::runtime_error("cannot use " + dir.string() + " as the data folder: " +
                                 (ec ? ec.message() : std::string("it is not a folder")));
    }
    const auto file = dir / "solemill.lock";
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw std::runtime_error("cannot open " + file.string() + ": " +
                                 std::generic_category().message(errno));
    }
    // flock belongs to this open file, so a second Acquire, even in the same process, is refused.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which may overwrite errno; the choice of message depends on it.
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            throw std::runtime_error("the data folder " + dir.string() +
                                     " is in use by another running copy of the game");
        }
        throw std::runtime_error("cannot lock " + file.string() + ": " +
                                 std::generic_category().message(err));
    }
    return std::unique_ptr<DataDirLock>(new DataDirLock(fd));
}

// The lock file stays in the folder; its presence alone does not mean the folder is locked.
DataDirLock::~DataDirLock() {
    ::close(fd_);
}

}  // namespace engine
