#include "game/state/SaveBackups.h"

#include <algorithm>

#include "engine/io/PreferenceStore.h"
#include "game/util/TimeUtils.h"

namespace {

constexpr const char* kExtension = ".sqlite";

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

// "2026-01-01 12:10:00" -> "20260101-121000": sorts by time and is a valid file name everywhere.
std::string FileTime() {
    std::string text;
    for (const char c : TimeUtils::GetDateTimeStr()) {
        if (c == ' ') text += '-';
        if (c >= '0' && c <= '9') text += c;
    }
    return text;
}

}  // namespace

std::filesystem::path SaveBackups::FolderOf(const std::filesystem::path& dataDir) {
    return dataDir / "backups";
}

std::vector<std::filesystem::path> SaveBackups::List(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == kExtension) {
            files.push_back(entry.path());
        }
    }
    // Oldest first: by the time in the name, whatever the tier.
    auto timeOf = [](const std::filesystem::path& file) {
        const std::string name = file.stem().string();
        const auto dash = name.find('-');
        return dash == std::string::npos ? name : name.substr(dash + 1);
    };
    std::sort(files.begin(), files.end(), [&](const auto& a, const auto& b) {
        return timeOf(a) != timeOf(b) ? timeOf(a) < timeOf(b) : a < b;
    });
    return files;
}

SaveBackups::SaveBackups(std::filesystem::path folder) : folder_(std::move(folder)) {}

void SaveBackups::AfterSave(engine::PreferenceStore& store, double now) {
    for (auto [tier, last] : {std::pair{&kMinute, &lastMinute_}, std::pair{&kHour, &lastHour_}}) {
        if (now - *last < tier->everySeconds) continue;
        // A failed copy waits for the tier's next turn, so a full disk costs one line a minute.
        *last = now;
        Write(store, tier->prefix);
        Prune(*tier);
    }
}

std::filesystem::path SaveBackups::Write(engine::PreferenceStore& store,
                                         const std::string& prefix) const {
    std::filesystem::create_directories(folder_);
    const std::string stem = prefix + FileTime();
    std::filesystem::path file = folder_ / (stem + kExtension);
    for (int n = 2; std::filesystem::exists(file); ++n) {
        file = folder_ / (stem + "-" + std::to_string(n) + kExtension);
    }
    store.BackupTo(file);
    return file;
}

void SaveBackups::PutInPlace(const std::filesystem::path& backup,
                             const std::filesystem::path& storeFile) {
    std::filesystem::path partial = storeFile;
    partial += ".restoring";
    std::filesystem::copy_file(backup, partial, std::filesystem::copy_options::overwrite_existing);
    // A log left beside the old file would be replayed into the restored one.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path log = storeFile;
        log += suffix;
        std::filesystem::remove(log);
    }
    std::filesystem::rename(partial, storeFile);
}

std::filesystem::path SaveBackups::KeepDamaged(const std::filesystem::path& storeFile,
                                               const std::string& prefix) const {
    std::filesystem::create_directories(folder_);
    std::filesystem::path file = folder_ / (prefix + FileTime() + ".damaged");
    std::filesystem::copy_file(storeFile, file, std::filesystem::copy_options::overwrite_existing);
    return file;
}

void SaveBackups::Prune(const Tier& tier) const {
    std::vector<std::filesystem::path> files;
    for (const auto& file : List(folder_)) {
        if (StartsWith(file.filename().string(), tier.prefix)) files.push_back(file);
    }
    std::error_code ec;
    for (std::size_t i = 0; i + tier.keep < files.size(); ++i)
        std::filesystem::remove(files[i], ec);
}
