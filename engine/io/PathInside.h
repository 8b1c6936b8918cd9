// Keeps paths that come from outside (a server's file list, a save path built from it) inside
// one folder: "..", absolute names and links that lead out are refused.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

// The message names the path, the folder and the reason.
class PathOutsideError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class PathInside {
public:
    // root / relative, for a relative name given by someone else ("AB/ui.pkg"). Refuses an
    // empty or absolute name, any ".." step, and a result that existing links carry outside
    // `root`. Backslashes count as separators.
    static std::filesystem::path Join(const std::filesystem::path& root,
                                      const std::string& relative);
    // `path` itself (absolute, or relative to the working folder) when it lies inside `root`
    // once links are followed; throws PathOutsideError otherwise.
    static std::filesystem::path Check(const std::filesystem::path& root,
                                       const std::filesystem::path& path);
};

}  // namespace engine
