/*
 * Turns the server's list into entries with checked local paths, one line at a time. A line is
 * split at its last blank, so a path may contain spaces, and the digest is lowercased before it is
 * checked. A bad line throws, which discards the entries gathered so far.
 */
#include "Framework/Web/FileList.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

#include "Framework/Asset/AssetConst.h"
#include "engine/io/PathInside.h"

namespace Kestrel {
namespace {

bool IsMd5(const std::string& text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](unsigned char c) {
               return std::isdigit(c) || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

std::vector<FileList::Entry> FileList::Parse(const std::string& text,
                                             const std::filesystem::path& root) {
    std::vector<Entry> entries;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        const auto split = line.find_last_of(" \t");
        const std::string where =
            std::string(AssetConst::FILE_NAME) + " line " + std::to_string(number);
        // With "  abc", first is 2 and split is 1: the blanks only lead, so there is no second
        // field.
        if (split == std::string::npos || split < first) {
            throw std::invalid_argument(where + ": expected \"<path> <md5>\"");
        }
        // In "a b.txt  <md5>" split is 8 and the last non-blank before it is 6, so the path is the
        // 7 characters "a b.txt".
        std::string path = line.substr(first, line.find_last_not_of(" \t", split) - first + 1);
        std::string md5 = line.substr(split + 1);
        std::transform(md5.begin(), md5.end(), md5.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (!IsMd5(md5))
            throw std::invalid_argument(where + ": '" + md5 + "' is not an MD5 digest");
        // Done before Join, so "..\x" is checked as "../x".
        std::replace(path.begin(), path.end(), '\\', '/');
        try {
            entries.push_back({path, engine::PathInside::Join(root, path), md5});
        } catch (const engine::PathOutsideError& refused) {
            throw std::invalid_argument(where + ": " + refused.what());
        }
    }
    return entries;
}

}  // namespace Kestrel
