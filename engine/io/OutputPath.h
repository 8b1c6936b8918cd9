// The check a tool makes before it writes a file a user named.
#pragma once

#include <filesystem>

namespace engine {

// Throws std::runtime_error naming `path` unless it is absent or a regular file: a tool never
// replaces a device node, a FIFO, a socket, a folder or a symbolic link (which may point at one)
// with a file of its own.
void RequireRegularOrAbsent(const std::filesystem::path& path);

}  // namespace engine
