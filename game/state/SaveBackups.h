// Rolling backups of the save store in <data folder>/backups: one about every game minute (the
// last 10 kept) and one about every game hour of play (the last 24 kept). Backups are ordered by a
// sequence number in their names, never by a clock: a clock set back or a time-zone change cannot
// make a new backup look old. The local time in the name is information only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class PreferenceStore;
class StoreBackup;
}  // namespace engine

class SaveBackups {
public:
    struct Tier {
        const char* prefix;  // file names start with it: "minute-", "hour-"
        double everySeconds;
        std::size_t keep;
    };
    static constexpr Tier kMinute{"minute-", 60, 10};
    static constexpr Tier kHour{"hour-", 3600, 24};
    // Pages copied per frame by a backup in progress: about 32 KB, well under a millisecond.
    static constexpr int kPagesPerStep = 8;

    // The backups folder of a data folder.
    static std::filesystem::path FolderOf(const std::filesystem::path& dataDir);
    // The rolling backups (minute and hour tiers) in `folder`, oldest first by sequence.
    static std::vector<std::filesystem::path> List(const std::filesystem::path& folder);
    // Every other backup file there (kept before a restore, damaged stores), oldest first.
    static std::vector<std::filesystem::path> ListKept(const std::filesystem::path& folder);
    // The sequence number in a backup's name ("minute-s00000042-20260101-121000.sqlite" -> 42);
    // 0 for names without one (written before sequences existed).
    static std::uint64_t SequenceOf(const std::filesystem::path& file);
    // The local time in a backup's name as "yyyy-MM-dd HH:mm:ss", or empty.
    static std::string TimeOf(const std::filesystem::path& file);

    explicit SaveBackups(std::filesystem::path folder);
    ~SaveBackups();

    // Removes what an interrupted backup or restore left behind: "*.partial" files with their
    // journals in the folder, and `storeFile` + ".restoring". Run once at start, while this
    // process holds the data folder. Returns the number of files removed.
    std::size_t RemoveLeftovers(const std::filesystem::path& storeFile) const;

    // After an autosave at game time `now`: starts a copy of the store when a tier is due (the
    // minute tier at the first save of a run and then every game minute; the hour tier after an
    // hour of play counted across runs, or when there is none yet). At most one copy runs; a tier
    // that comes due meanwhile starts after it.
    void AfterSave(engine::PreferenceStore& store, double now);
    // Once a frame: advances the copy in progress by kPagesPerStep pages; when it completes, the
    // tier's oldest files beyond its count are removed. Throws engine::PreferenceStoreError when
    // the copy fails; the tier then tries again at its next turn.
    void Step();
    // Runs the copy in progress to its end (a quit, tests).
    void Finish();
    bool busy() const { return running_ != nullptr; }

    // Copies the store now into a new file named "<prefix>s<sequence>-<local time>.sqlite";
    // returns its path.
    std::filesystem::path Write(engine::PreferenceStore& store, const std::string& prefix) const;

    // Copies the file `backup` into place as the store file `storeFile` (written beside it and
    // renamed, its write-ahead log dropped). Only while no one has the store open.
    static void PutInPlace(const std::filesystem::path& backup,
                           const std::filesystem::path& storeFile);
    // Keeps the bytes of a store file that no longer opens as "<prefix>s<sequence>-<time>.damaged".
    std::filesystem::path KeepDamaged(const std::filesystem::path& storeFile,
                                      const std::string& prefix) const;

    const std::filesystem::path& folder() const { return folder_; }
    // Game seconds played since the last hourly backup, kept in the folder across runs.
    double playedSinceHour() const { return playedSinceHour_; }

private:
    // The next file name for `prefix` with `extension`: one past the highest sequence in use.
    std::filesystem::path NextFile(const std::string& prefix, const char* extension) const;
    void Completed();
    void Prune(const Tier& tier) const;
    void SaveClock();

    std::filesystem::path folder_;
    std::unique_ptr<engine::StoreBackup> running_;
    const Tier* runningTier_ = nullptr;
    bool minuteDue_ = true;
    bool hourDue_ = false;
    double lastMinute_ = 0;
    double lastNow_ = -1;
    double playedSinceHour_ = 0;
    double clockSaved_ = 0;
};
