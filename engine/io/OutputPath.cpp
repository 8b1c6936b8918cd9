/*
 * Looks up what kind of entry a path names and turns each unsuitable kind into a readable
 * exception message. Regular files and absent names return quietly.
 */
#include "engine/io/OutputPath.h"

#include <stdexcept>
#include <string>

namespace engine {

void RequireRegularOrAbsent(const std::filesystem::path& path) {
    std::error_code ec;
    // symlink_status describes the entry itself. Plain status would follow a link and report its
    // target, so a link to a regular file would pass as one.
    const auto status = std::filesystem::symlink_status(path, ec);
    if (ec || status.type() == std::filesystem::file_type::not_found) return;
    const char* kind = nullptr;
    switch (status.type()) {
        case std::filesystem::file_type::regular:
            return;
        case std::filesystem::file_type::symlink:
            kind = "a symbolic link";
            break;
        case std::filesystem::file_type::directory:
            kind = "a folder";
            break;
        case std::filesystem::file_type::character:
        case std::filesystem::file_type::block:
            kind = "a device";
            break;
        case std::filesystem::file_type::fifo:
            kind = "a FIFO";
            break;
        case std::filesystem::file_type::socket:
            kind = "a socket";
            break;
        default:
            kind = "not a regular file";
            break;
    }
    throw std::runtime_error(path.string() + " is " + kind +
                             "; the output goes only to a regular file or a new name");
}

}  // namespace engine
