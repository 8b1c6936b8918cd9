#include "engine/io/StoreBackup.h"

#include <sqlite3.h>

#include "engine/io/PreferenceStore.h"

namespace engine {

std::filesystem::path StoreBackup::PartialOf(const std::filesystem::path& file) {
    std::filesystem::path partial = file;
    partial += ".partial";
    return partial;
}

StoreBackup::StoreBackup(PreferenceStore& source, std::filesystem::path file)
    : source_(&source), file_(std::move(file)), partial_(PartialOf(file_)) {
    std::error_code ec;
    std::filesystem::remove(partial_, ec);
    const int rc = sqlite3_open_v2(partial_.string().c_str(), &target_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) Fail(target_ ? sqlite3_errmsg(target_) : sqlite3_errstr(rc));
    // The partial file is thrown away if anything interrupts it, so its writes need no journal
    // and no flush to disk: each step costs page copies, not a sync.
    sqlite3_exec(target_, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    sqlite3_exec(target_, "PRAGMA journal_mode=OFF", nullptr, nullptr, nullptr);
    backup_ = sqlite3_backup_init(target_, "main", source.db_, "main");
    if (!backup_) Fail(sqlite3_errmsg(target_));
    source.backups_.push_back(this);
}

StoreBackup::~StoreBackup() {
    if (!done_) Abandon();
}

void StoreBackup::Abandon() {
    if (source_) std::erase(source_->backups_, this);
    source_ = nullptr;
    if (backup_) sqlite3_backup_finish(backup_);
    backup_ = nullptr;
    if (target_) sqlite3_close(target_);
    target_ = nullptr;
    std::error_code ec;
    std::filesystem::remove(partial_, ec);
    std::filesystem::path journal = partial_;
    journal += "-journal";
    std::filesystem::remove(journal, ec);
}

void StoreBackup::Fail(const std::string& problem) {
    const std::string source = source_ ? source_->file().string() : std::string("the store");
    Abandon();
    done_ = true;
    throw PreferenceStoreError("cannot back up " + source + " to " + file_.string() + ": " +
                               problem);
}

bool StoreBackup::Step(int pages) {
    if (done_) return true;
    if (!backup_) Fail("the store was closed during the backup");
    if (!copied_) {
        const int rc = sqlite3_backup_step(backup_, pages);
        // A source locked by another connection (the save tool) is tried again at the next step.
        if (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED) return false;
        if (rc != SQLITE_DONE) Fail(sqlite3_errstr(rc));
        copied_ = true;
        // Closing and renaming take a step of their own, unless the caller wants it all now.
        if (pages >= 0) return false;
    }
    const int finish = sqlite3_backup_finish(backup_);
    backup_ = nullptr;
    if (finish != SQLITE_OK) Fail(sqlite3_errmsg(target_));
    // The copy keeps the source's WAL mode; a lone backup file reads best as one file.
    sqlite3_exec(target_, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    const int closed = sqlite3_close(target_);
    target_ = nullptr;
    if (closed != SQLITE_OK) Fail("cannot close the copy");
    // Renamed without a flush to disk: a killed process never leaves a half copy under the final
    // name; a power cut may cost the newest backup, which the checks then refuse to restore.
    std::error_code ec;
    std::filesystem::rename(partial_, file_, ec);
    if (ec) Fail(ec.message());
    if (source_) std::erase(source_->backups_, this);
    source_ = nullptr;
    done_ = true;
    return true;
}

int StoreBackup::pagesDone() const {
    return backup_ ? sqlite3_backup_pagecount(backup_) - sqlite3_backup_remaining(backup_) : 0;
}

int StoreBackup::pagesTotal() const {
    return backup_ ? sqlite3_backup_pagecount(backup_) : 0;
}

}  // namespace engine
