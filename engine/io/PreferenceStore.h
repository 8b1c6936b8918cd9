// The persistent string key/value store of the player's preferences and saves, kept in SQLite.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace engine {

// Raised when the database cannot be opened, read or written; the message names the file.
class PreferenceStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One SQLite file in write-ahead-log mode. Every write is one transaction, so a process killed at
// any moment leaves each key either at its old or at its new value. Main thread only.
class PreferenceStore {
public:
    enum class Access { ReadWrite, ReadOnly };

    // Opens (creating if missing) the database at `file`; throws PreferenceStoreError naming the
    // file when it cannot be opened or is not a database. ReadOnly opens an existing file without
    // writing to it (read-only media, tools that only look); every write then throws.
    explicit PreferenceStore(std::filesystem::path file, Access access = Access::ReadWrite);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // The store of the persistent-data folder: <Paths::PersistentDataDir()>/prefs.sqlite, opened
    // on first use and kept open until ResetShared.
    static PreferenceStore& Shared();
    // Closes the shared store so the next Shared() opens the file of the current data folder.
    static void ResetShared();
    // Opens the shared store read-only (tools that only read a save); until ResetShared, Shared()
    // returns it.
    static PreferenceStore& OpenSharedReadOnly();
    static std::filesystem::path SharedFilePath();

    std::optional<std::string> Get(std::string_view key) const;
    // The value of `key`, or `fallback` when it is absent.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    // Inserts or replaces the value in one transaction. `contentTag` (a fingerprint of what the
    // value encodes) is remembered for the key until the next write of it through this store.
    void Set(std::string_view key, std::string_view value,
             std::optional<std::uint64_t> contentTag = std::nullopt);
    // The tag given with the key's last write through this store, if that write had one.
    std::optional<std::uint64_t> ContentTag(std::string_view key) const;
    bool Has(std::string_view key) const;
    // Removes the key; absent keys are fine.
    void Delete(std::string_view key);
    // Every key, in byte order.
    std::vector<std::string> Keys() const;
    // Gives `to` the value of `from` and removes `from`, in one transaction. Throws when `from`
    // is absent.
    void Rename(std::string_view from, std::string_view to);
    // Removes every key in one transaction.
    void Clear();
    // Replaces the whole content with `entries` in one transaction (all or nothing).
    void ReplaceAll(const std::vector<std::pair<std::string, std::string>>& entries);

    // Copies the whole store into `file` at once (StoreBackup run to its end): a consistent
    // snapshot, written beside `file` and renamed into place. Throws PreferenceStoreError.
    void BackupTo(const std::filesystem::path& file);

    const std::filesystem::path& file() const { return file_; }

private:
    friend class StoreBackup;
    struct Statements;

    [[noreturn]] void Fail(std::string_view action) const;
    void Exec(const char* sql);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statements> statements_;
    std::map<std::string, std::uint64_t, std::less<>> contentTags_;
    // Copies running from this store; abandoned when it closes.
    std::vector<class StoreBackup*> backups_;
};

}  // namespace engine
