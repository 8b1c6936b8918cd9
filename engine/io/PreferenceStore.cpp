/*
 * Keeps string pairs in one SQLite table, prefs. The constructor opens the file, makes sure a
 * table can be queried and prepares the statements once; later reads and writes bind, step and
 * reset them. Changes made of several statements run between BEGIN IMMEDIATE and COMMIT and roll
 * back on an exception. Content tags live only in memory beside the database. The shared store
 * sits in one static slot, so resetting or replacing it leaves earlier references dangling.
 */
#include "engine/io/PreferenceStore.h"

#include <sqlite3.h>

#include "engine/io/Paths.h"
#include "engine/io/StoreBackup.h"

namespace engine {
namespace {

std::unique_ptr<PreferenceStore>& SharedSlot() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

// Finalizes a statement when it goes out of scope.
struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Resets a cached statement after use so it holds no read lock.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    // Reset comes first because it ends the run and its read lock; clearing the bindings then
    // drops the copies of key and value, which a reset alone would keep.
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    sqlite3_stmt* get() const { return statement_; }

private:
    sqlite3_stmt* statement_;
};

// SQLITE_TRANSIENT makes SQLite copy the text at once, so the view need not outlive the call. The
// length is passed, so no terminating zero is needed.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

// sqlite3_column_bytes is asked after sqlite3_column_text, so it counts the bytes of the text
// form. Using that length keeps zero bytes inside a value. A NULL column becomes an empty string.
std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text,
                              static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

}  // namespace

// Defined here so that the header needs no SQLite types. These must be finalized before the
// connection closes.
struct PreferenceStore::Statements {
    Statement get, set, has, remove, keys, clear;
};

PreferenceStore::PreferenceStore(std::filesystem::path file, Access access)
    : file_(std::move(file)) {
    const bool readOnly = access == Access::ReadOnly;
    const int flags = readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX
                               : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    // A missing file is not created by a read-only look (SQLite would say "unable to open").
    if (readOnly && !std::filesystem::exists(file_)) {
        throw PreferenceStoreError("cannot open preference store " + file_.string() +
                                   ": no such file");
    }
    int rc = sqlite3_open_v2(file_.string().c_str(), &db_, flags, nullptr);
    // On read-only media a store in WAL mode cannot make its shared-memory file; read it as
    // the immutable file it is there.
    if (rc == SQLITE_OK && readOnly &&
        sqlite3_exec(db_, "SELECT 1 FROM sqlite_master LIMIT 1", nullptr, nullptr, nullptr) !=
            SQLITE_OK) {
        // Opening does not yet read the database, so the query above is what shows whether it can
        // be read. A file that is not a database fails that query too; it is opened again here and
        // reported by the probe further down.
        sqlite3_close(db_);
        db_ = nullptr;
        const std::string uri =
            "file:" + std::filesystem::absolute(file_).string() + "?immutable=1";
        rc = sqlite3_open_v2(uri.c_str(), &db_, flags | SQLITE_OPEN_URI, nullptr);
    }
    if (rc != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails. It holds the error text,
        // so it is read before the close, and it must still be closed.
        std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        // SQLite says only "unable to open database file" for a path past its limit.
        const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
        const std::size_t limit = vfs ? static_cast<std::size_t>(vfs->mxPathname) : 512;
        const std::size_t length = std::filesystem::absolute(file_).string().size();
        // With a limit of 512, a path of 512 bytes gets the hint and one of 511 does not.
        if (length >= limit) {
            message += " (the path has " + std::to_string(length) +
                       " bytes; SQLite opens paths of fewer than " + std::to_string(limit) +
                       ": choose a shorter data folder)";
        }
        sqlite3_close(db_);
        db_ = nullptr;
        throw PreferenceStoreError("cannot open preference store " + file_.string() + ": " +
                                   message);
    }
    try {
        // Another process (the save tool) may hold the file for a moment.
        sqlite3_busy_timeout(db_, 2000);
        // NORMAL is durable against a killed process in WAL mode; only a power cut may lose the
        // last commits, never corrupt the file.
        if (!readOnly) {
            Exec("PRAGMA journal_mode=WAL");
            Exec("PRAGMA synchronous=NORMAL");
            Exec(
                "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT "
                "NULL) WITHOUT ROWID");
        } else {
            // An empty file, or a store killed in its first run before the table was made, reads
            // as an empty store: a table of this connection alone stands in, and the file stays
            // untouched.
            sqlite3_stmt* probe = nullptr;
            if (sqlite3_prepare_v2(db_,
                                   "SELECT 1 FROM main.sqlite_master WHERE type = 'table' AND "
                                   "name = 'prefs'",
                                   -1, &probe, nullptr) != SQLITE_OK) {
                Fail("read");
            }
            const int found = sqlite3_step(probe);
            // Finalized before the result is checked, so that a throwing Fail leaves no open
            // statement behind.
            sqlite3_finalize(probe);
            if (found != SQLITE_ROW && found != SQLITE_DONE) Fail("read");
            if (found == SQLITE_DONE) {
                // The statements below say prefs without a schema name, so they find this
                // temporary table.
                Exec(
                    "CREATE TEMP TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
            }
        }
        // The table has to exist by now: SQLite resolves table names while preparing, not while
        // running.
        statements_ = std::make_unique<Statements>();
        auto prepare = [this](Statement& out, const char* sql) {
            sqlite3_stmt* raw = nullptr;
            if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) !=
                SQLITE_OK) {
                Fail("prepare");
            }
            out.reset(raw);
        };
        prepare(statements_->get, "SELECT value FROM prefs WHERE key = ?1");
        // One upsert statement, so outside an explicit transaction the insert or replacement
        // commits as a unit.
        prepare(statements_->set,
                "INSERT INTO prefs (key, value) VALUES (?1, ?2)"
                " ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        prepare(statements_->has, "SELECT 1 FROM prefs WHERE key = ?1");
        prepare(statements_->remove, "DELETE FROM prefs WHERE key = ?1");
        prepare(statements_->keys, "SELECT key FROM prefs ORDER BY key");
        prepare(statements_->clear, "DELETE FROM prefs");
    } catch (...) {
        // The destructor does not run when a constructor throws, so the cleanup is repeated here.
        // Statements go first, because sqlite3_close refuses to close a connection that still has
        // unfinalized ones.
        statements_.reset();
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

// Running copies are abandoned while the connection is still open. The loop relies on Abandon
// taking the copy out of `backups_`. Statements are then finalized ahead of the close, as in the
// constructor's cleanup.
PreferenceStore::~PreferenceStore() {
    while (!backups_.empty()) backups_.back()->Abandon();
    statements_.reset();
    if (db_) sqlite3_close(db_);
}

PreferenceStore& PreferenceStore::Shared() {
    auto& slot = SharedSlot();
    if (!slot) slot = std::make_unique<PreferenceStore>(SharedFilePath());
    return *slot;
}

PreferenceStore& PreferenceStore::OpenSharedReadOnly() {
    auto& slot = SharedSlot();
    // The new store is built before the assignment destroys the old one, so if opening throws, the
    // slot keeps what it had.
    slot = std::make_unique<PreferenceStore>(SharedFilePath(), Access::ReadOnly);
    return *slot;
}

void PreferenceStore::ResetShared() {
    SharedSlot().reset();
}

std::filesystem::path PreferenceStore::SharedFilePath() {
    // SQLite can create a missing file but not a missing folder, hence the variant that creates
    // it.
    return Paths::PersistentDataDir() / "prefs.sqlite";
}

// Must be called straight after the failing SQLite call, since sqlite3_errmsg describes the
// connection's latest one. Callers throw from here before their StatementUse resets the statement.
void PreferenceStore::Fail(std::string_view action) const {
    throw PreferenceStoreError("preference store " + file_.string() + ": cannot " +
                               std::string(action) + ": " + sqlite3_errmsg(db_));
}

void PreferenceStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // The text is copied before sqlite3_free releases SQLite's buffer.
        std::string message = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw PreferenceStoreError("preference store " + file_.string() + ": " + message);
    }
}

std::optional<std::string> PreferenceStore::Get(std::string_view key) const {
    StatementUse use(statements_->get.get());
    BindText(use.get(), 1, key);
    int rc = sqlite3_step(use.get());
    // The value is copied out before `use` resets the statement, which would invalidate SQLite's
    // pointer.
    if (rc == SQLITE_ROW) return ColumnText(use.get(), 0);
    if (rc != SQLITE_DONE) Fail("read " + std::string(key));
    return std::nullopt;
}

// A stored empty string is returned as it is; only an absent key gives the fallback.
std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    auto value = Get(key);
    return value ? *value : std::string(fallback);
}

void PreferenceStore::Set(std::string_view key, std::string_view value,
                          std::optional<std::uint64_t> contentTag) {
    // Forgotten first: a failed write leaves no tag claiming the new content is stored.
    if (auto it = contentTags_.find(key); it != contentTags_.end()) contentTags_.erase(it);
    StatementUse use(statements_->set.get());
    BindText(use.get(), 1, key);
    BindText(use.get(), 2, value);
    if (sqlite3_step(use.get()) != SQLITE_DONE) Fail("write " + std::string(key));
    // Reached only after the write succeeded. The old entry was erased above, so emplace always
    // inserts.
    if (contentTag) contentTags_.emplace(std::string(key), *contentTag);
}

std::optional<std::uint64_t> PreferenceStore::ContentTag(std::string_view key) const {
    if (auto it = contentTags_.find(key); it != contentTags_.end()) return it->second;
    return std::nullopt;
}

bool PreferenceStore::Has(std::string_view key) const {
    StatementUse use(statements_->has.get());
    BindText(use.get(), 1, key);
    int rc = sqlite3_step(use.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail("read " + std::string(key));
    return rc == SQLITE_ROW;
}

// Deleting an absent key also ends in SQLITE_DONE, so it is no error.
void PreferenceStore::Delete(std::string_view key) {
    if (auto it = contentTags_.find(key); it != contentTags_.end()) contentTags_.erase(it);
    StatementUse use(statements_->remove.get());
    BindText(use.get(), 1, key);
    if (sqlite3_step(use.get()) != SQLITE_DONE) Fail("delete " + std::string(key));
}

std::vector<std::string> PreferenceStore::Keys() const {
    StatementUse use(statements_->keys.get());
    std::vector<std::string> keys;
    int rc;
    while ((rc = sqlite3_step(use.get())) == SQLITE_ROW) keys.push_back(ColumnText(use.get(), 0));
    // An error partway through throws, so a shortened list is not mistaken for the full one.
    if (rc != SQLITE_DONE) Fail("list keys");
    return keys;
}

// Neither key has a content tag afterwards, as Set gets none here. SQLite does not nest BEGIN, so
// this cannot be called inside an open transaction.
void PreferenceStore::Rename(std::string_view from, std::string_view to) {
    // IMMEDIATE takes the write lock before the read, so no other connection can change the value
    // between Get and Set. It stands outside the try because a failed BEGIN leaves nothing to roll
    // back.
    Exec("BEGIN IMMEDIATE");
    try {
        const auto value = Get(from);
        if (!value) {
            throw PreferenceStoreError("preference store " + file_.string() + ": no key " +
                                       std::string(from));
        }
        Set(to, *value);
        Delete(from);
        Exec("COMMIT");
    } catch (...) {
        // Called directly, not through Exec, which could throw and hide the exception being passed
        // on.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// A transaction of its own when called alone; within ReplaceAll it joins the open one.
void PreferenceStore::Clear() {
    contentTags_.clear();
    StatementUse use(statements_->clear.get());
    if (sqlite3_step(use.get()) != SQLITE_DONE) Fail("clear");
}

void PreferenceStore::BackupTo(const std::filesystem::path& file) {
    StoreBackup backup(*this, file);
    // A busy source (another connection writing) is tried again a few times.
    for (int tries = 0; !backup.Step(-1); ++tries) {
        // The 21st busy attempt gives up, after 20 pauses of 10 ms, so about 200 ms of waiting.
        if (tries == 20) {
            throw PreferenceStoreError("cannot back up " + file_.string() + " to " + file.string() +
                                       ": the store stayed busy");
        }
        sqlite3_sleep(10);
    }
}

// When a key occurs twice in `entries`, the later value wins, because Set overwrites. Tags are
// dropped even if the transaction rolls back; that only loses a hint, while a kept tag could
// describe replaced content.
void PreferenceStore::ReplaceAll(const std::vector<std::pair<std::string, std::string>>& entries) {
    contentTags_.clear();
    Exec("BEGIN IMMEDIATE");
    try {
        Clear();
        for (const auto& [key, value] : entries) Set(key, value);
        Exec("COMMIT");
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace engine
