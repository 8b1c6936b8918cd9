// A copy of a preference store made a few pages at a time with SQLite's online backup, so a game
// frame never waits for the whole file.
#pragma once

#include <filesystem>
#include <string>

struct sqlite3;
struct sqlite3_backup;

namespace engine {

class PreferenceStore;

// Copies into "<file>.partial" and renames it to `file` once complete, so a process killed midway
// leaves only a ".partial" file (and its journal) behind, never a half-written backup under the
// final name; SaveBackups removes those at the next start. Writes through the source store while
// the copy runs are carried into it (same connection). Main thread only.
class StoreBackup {
public:
    // Starts copying `source` into `file`; throws PreferenceStoreError naming both.
    StoreBackup(PreferenceStore& source, std::filesystem::path file);
    // A copy not finished is abandoned and its partial file removed.
    ~StoreBackup();
    StoreBackup(const StoreBackup&) = delete;
    StoreBackup& operator=(const StoreBackup&) = delete;

    // Copies up to `pages` more pages (all that remain for -1); the step after the last page
    // closes and renames the copy (with -1 the same step does). True once the copy is complete
    // and renamed into place; throws PreferenceStoreError (the partial file removed) on failure.
    bool Step(int pages);
    bool done() const { return done_; }
    const std::filesystem::path& file() const { return file_; }
    // Pages copied so far and in all (0 before the first step).
    int pagesDone() const;
    int pagesTotal() const;

    // The temporary name a backup of `file` is written under.
    static std::filesystem::path PartialOf(const std::filesystem::path& file);

private:
    friend class PreferenceStore;
    [[noreturn]] void Fail(const std::string& problem);
    // Stops the copy and removes the partial file (the source closes first).
    void Abandon();

    PreferenceStore* source_;
    std::filesystem::path file_;
    std::filesystem::path partial_;
    sqlite3* target_ = nullptr;
    sqlite3_backup* backup_ = nullptr;
    bool copied_ = false;
    bool done_ = false;
};

}  // namespace engine
