// Named settings of the installation: the environment first, then <persistent data>/settings.ini.
#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <optional>
#include <string>

namespace engine {

class Settings {
public:
    // The value of `key`: the environment variable of that name if it is set and not empty,
    // else the `key=value` line of settings.ini in the persistent-data folder, else nothing.
    // Values are never logged; callers holding secrets must keep it that way. Throws
    // std::runtime_error naming the file when settings.ini is there but is no readable file (a
    // folder, a link that loops).
    static std::optional<std::string> Find(const std::string& key);

    // Find(key), or `fallback` when the key is set nowhere.
    static std::string Get(const std::string& key, const std::string& fallback);

    // Where a found value came from, for error messages that must not show the value itself:
    // "environment variable KEY" or "<path>/settings.ini"; empty when the key is set nowhere.
    static std::string SourceOf(const std::string& key);

    // The settings file read by Find.
    static std::filesystem::path FilePath();

    // The key=value lines of a settings text; `source` names it in the error lines. Blank lines
    // and lines starting with '#' or ';' are comments; a line without '=' is reported and
    // ignored; a key given twice is reported by name (never its value) and the later line counts.
    static std::map<std::string, std::string> Parse(std::istream& in,
                                                    const std::filesystem::path& source);

    // Forgets the cached file so the next lookup reads it again (tests, or after editing it).
    static void Reload();
};

}  // namespace engine
