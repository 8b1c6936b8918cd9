// Rolling backups of the save store in <data folder>/backups: one about every game minute (the
// last 10 kept) and one about every game hour (the last 24 kept).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class PreferenceStore;
}

class SaveBackups {
public:
    struct Tier {
        const char* prefix;  // file names start with it: "minute-", "hour-"
        double everySeconds;
        std::size_t keep;
    };
    static constexpr Tier kMinute{"minute-", 60, 10};
    static constexpr Tier kHour{"hour-", 3600, 24};

    // The backups folder of a data folder.
    static std::filesystem::path FolderOf(const std::filesystem::path& dataDir);
    // Every backup file in `folder`, oldest first (names carry the time).
    static std::vector<std::filesystem::path> List(const std::filesystem::path& folder);

    explicit SaveBackups(std::filesystem::path folder);

    // After an autosave at game time `now`: copies the store when a tier is due and drops that
    // tier's oldest files beyond its count. Throws engine::PreferenceStoreError when the copy
    // fails; the tier then tries again at the next save.
    void AfterSave(engine::PreferenceStore& store, double now);
    // Copies the store now into a file named "<prefix><local time>.sqlite"; returns its path.
    std::filesystem::path Write(engine::PreferenceStore& store, const std::string& prefix) const;

    // Copies the file `backup` into place as the store file `storeFile` (written beside it and
    // renamed, its write-ahead log dropped). Only while no one has the store open.
    static void PutInPlace(const std::filesystem::path& backup,
                           const std::filesystem::path& storeFile);
    // Keeps the bytes of a store file that no longer opens as "<prefix><time>.damaged".
    std::filesystem::path KeepDamaged(const std::filesystem::path& storeFile,
                                      const std::string& prefix) const;

    const std::filesystem::path& folder() const { return folder_; }

private:
    void Prune(const Tier& tier) const;

    std::filesystem::path folder_;
    // The first save of a run makes one of each.
    double lastMinute_ = -kMinute.everySeconds;
    double lastHour_ = -kHour.everySeconds;
};
