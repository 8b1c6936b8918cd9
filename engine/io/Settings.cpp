/*
 * Looks a setting up in the environment first, then in settings.ini in the data folder. The file
 * is parsed on the first lookup that gets that far and kept in a mutex-guarded cache. A changed
 * data folder makes the next file lookup read again, but edits to the same file are seen only
 * after Reload. Errors from reading the file reach the caller as exceptions.
 */
#include "engine/io/Settings.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"

namespace engine {
namespace {

// `mutex` guards the other fields; `path` records which file `values` came from.
struct FileCache {
    std::mutex mutex;
    bool loaded = false;
    std::filesystem::path path;
    std::map<std::string, std::string> values;
};

FileCache& Cache() {
    static FileCache cache;
    return cache;
}

// Stripping "\r" lets files with Windows line ends work. For " a b \r", first is 1 and last is 3,
// which gives "a b".
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::map<std::string, std::string> ReadFile(const std::filesystem::path& path) {
    // Only a file that is not there means "no settings"; a folder or a link that leads nowhere
    // readable in its place is a mistake the player must hear of.
    std::error_code ec;
    // The link itself is examined, so a dangling link is not taken for an absent file and ends in
    // the exception below.
    if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found) {
        return {};
    }
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::is_regular_file(status)) {
        throw std::runtime_error(path.string() + ": not a readable settings file (" +
                                 (ec ? ec.message() : std::string("not a regular file")) + ")");
    }
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path.string() + ": cannot read the settings file");
    return Settings::Parse(in, path);
}

std::optional<std::string> FromFile(const std::string& key) {
    FileCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    const std::filesystem::path path = Settings::FilePath();
    if (!cache.loaded || cache.path != path) {
        // If this throws, `loaded` and `path` keep their old values, so the next lookup tries the
        // file again.
        cache.values = ReadFile(path);
        cache.path = path;
        cache.loaded = true;
    }
    if (auto it = cache.values.find(key); it != cache.values.end()) return it->second;
    return std::nullopt;
}

// An empty variable counts as unset, and Find goes on to the file.
std::optional<std::string> FromEnvironment(const std::string& key) {
    // The game never changes its environment, so reading it cannot race a writer.
    if (const char* value = std::getenv(key.c_str());  // NOLINT(concurrency-mt-unsafe)
        value && *value) {
        return std::string(value);
    }
    return std::nullopt;
}

}  // namespace

std::map<std::string, std::string> Settings::Parse(std::istream& in,
                                                   const std::filesystem::path& path) {
    std::map<std::string, std::string> values;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        const std::string text = Trim(line);
        if (text.empty() || text[0] == '#' || text[0] == ';') continue;
        // The first '=' splits the line: "a=b=c" gives key "a" and value "b=c". A '#' after the
        // value is part of it.
        const auto eq = text.find('=');
        if (eq == std::string::npos) {
            Log::Error(path.string() + ":" + std::to_string(lineNo) +
                       ": ignored a line without '='");
            continue;
        }
        const std::string key = Trim(text.substr(0, eq));
        if (values.contains(key)) {
            // The key's name only: values may be secrets.
            Log::Error(path.string() + ":" + std::to_string(lineNo) + ": " + key +
                       " is set again; this later line counts");
        }
        values[key] = Trim(text.substr(eq + 1));
    }
    return values;
}

std::optional<std::string> Settings::Find(const std::string& key) {
    if (auto value = FromEnvironment(key)) return value;
    return FromFile(key);
}

// A key present in the file with nothing after '=' yields an empty string, not the fallback.
std::string Settings::Get(const std::string& key, const std::string& fallback) {
    return Find(key).value_or(fallback);
}

// Asks in the same order as Find, so it names the source whose value counts; empty when the key is
// set nowhere.
std::string Settings::SourceOf(const std::string& key) {
    if (FromEnvironment(key)) return "environment variable " + key;
    if (FromFile(key)) return FilePath().string();
    return {};
}

std::filesystem::path Settings::FilePath() {
    // Only read: looking a setting up must not create the data folder.
    return Paths::PersistentDataDirPath() / "settings.ini";
}

void Settings::Reload() {
    FileCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    // Only marks the cache stale; the next lookup that reaches the file parses it.
    cache.loaded = false;
    cache.values.clear();
}

}  // namespace engine
