// The server's list of updatable files ("files.txt"): one "<relative path> <md5>" line per
// file, blank lines and '#' comments ignored.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Kestrel {

class FileList {
public:
    struct Entry {
        std::string relativePath;  // as the server wrote it, with '/' separators
        std::filesystem::path localPath;
        std::string md5;
    };

    // Parses the list into local paths under `root`. A line whose path would leave `root` (an
    // absolute path, "..", a link out) or that lacks a 32-digit MD5 throws std::invalid_argument
    // naming the line: the whole list is refused, nothing of it is used.
    static std::vector<Entry> Parse(const std::string& text, const std::filesystem::path& root);
};

}  // namespace Kestrel
