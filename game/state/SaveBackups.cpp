/*
 * Keeps numbered copies of the save store in one folder and puts a chosen copy back. AfterSave
 * adds up play time, picks a due tier and opens a copy; Step or Finish then drives it, and
 * Completed prunes that tier and writes the hour clock. Sequence numbers are read back from the
 * file names, so the folder itself is the only record of which backups exist. Write and
 * KeepDamaged use the same numbering but bypass the running copy and the pruning.
 */
#include "game/state/SaveBackups.h"

#include <algorithm>
#include <charconv>
#include <fstream>

#include "engine/io/PreferenceStore.h"
#include "engine/io/StoreBackup.h"
#include "game/util/TimeUtils.h"

namespace {

constexpr const char* kExtension = ".sqlite";
// Game seconds since the last hourly backup, as text; written beside the backups.
constexpr const char* kClockFile = "hour-clock";
constexpr double kClockEvery = 10;

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

// Looks at the prefix alone; callers test the extension, since a ".damaged" file may carry any
// prefix.
bool IsRolling(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    return StartsWith(name, SaveBackups::kMinute.prefix) ||
           StartsWith(name, SaveBackups::kHour.prefix);
}

// "2026-01-01 12:10:00" -> "20260101-121000": a valid file name everywhere.
std::string FileTime() {
    std::string text;
    for (const char c : TimeUtils::GetDateTimeStr()) {
        if (c == ' ') text += '-';
        if (c >= '0' && c <= '9') text += c;
    }
    return text;
}

std::vector<std::filesystem::path> BackupFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With ec, a folder that does not exist yet gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file(ec) && (extension == kExtension || extension == ".damaged")) {
            files.push_back(entry.path());
        }
    }
    return files;
}

void SortBySequence(std::vector<std::filesystem::path>& files) {
    // Compares numbers, not text, so the order holds even when a sequence outgrows its eight
    // digits. Files without a sequence count as 0 and come first, ordered by name.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        const auto sa = SaveBackups::SequenceOf(a);
        const auto sb = SaveBackups::SequenceOf(b);
        return sa != sb ? sa < sb : a.filename() < b.filename();
    });
}

}  // namespace

std::filesystem::path SaveBackups::FolderOf(const std::filesystem::path& dataDir) {
    return dataDir / "backups";
}

// Reads the digits after the first "-s" in the name, so a prefix must not contain "-s" itself.
std::uint64_t SaveBackups::SequenceOf(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const auto marker = name.find("-s");
    if (marker == std::string::npos) return 0;
    std::uint64_t sequence = 0;
    const char* begin = name.data() + marker + 2;
    const char* end = name.data() + name.size();
    const auto [ptr, ec] = std::from_chars(begin, end, sequence);
    // The number counts only if a '-' follows it directly. No digits, another character or a value
    // too large for 64 bits gives 0.
    return ec == std::errc() && ptr != begin && ptr != end && *ptr == '-' ? sequence : 0;
}

std::string SaveBackups::TimeOf(const std::filesystem::path& file) {
    // The last "yyyyMMdd-HHmmss" in the stem.
    const std::string name = file.stem().string();
    // Also keeps the unsigned subtraction below from wrapping around.
    if (name.size() < 15) return {};
    // Tries positions from the end down to 0. The stem "minute-s00000042-20260101-121000" has 32
    // characters, so the first try is at 17 and yields "2026-01-01 12:10:00". Only digits and the
    // dash are checked, not whether the date exists.
    for (std::size_t at = name.size() - 15 + 1; at-- > 0;) {
        const std::string digits = name.substr(at, 15);
        bool ok = digits[8] == '-';
        for (std::size_t i = 0; i < 15 && ok; ++i)
            ok = i == 8 || (digits[i] >= '0' && digits[i] <= '9');
        if (!ok) continue;
        return digits.substr(0, 4) + "-" + digits.substr(4, 2) + "-" + digits.substr(6, 2) + " " +
               digits.substr(9, 2) + ":" + digits.substr(11, 2) + ":" + digits.substr(13, 2);
    }
    return {};
}

std::vector<std::filesystem::path> SaveBackups::List(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files = BackupFiles(folder);
    std::erase_if(
        files, [](const auto& file) { return !IsRolling(file) || file.extension() != kExtension; });
    SortBySequence(files);
    return files;
}

// The exact complement of List over the same files, so each backup file appears in one of the two.
std::vector<std::filesystem::path> SaveBackups::ListKept(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files = BackupFiles(folder);
    std::erase_if(
        files, [](const auto& file) { return IsRolling(file) && file.extension() == kExtension; });
    SortBySequence(files);
    return files;
}

SaveBackups::SaveBackups(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::ifstream in(folder_ / kClockFile);
    double played = 0;
    // A missing or unreadable clock, a negative value or one of 1e12 and above leaves the count at
    // 0.
    if (in >> played && played >= 0 && played < 1e12) playedSinceHour_ = played;
    clockSaved_ = playedSinceHour_;
    bool anyHour = false;
    for (const auto& file : List(folder_)) {
        anyHour = anyHour || StartsWith(file.filename().string(), kHour.prefix);
    }
    // Without an hourly backup the first save starts one, whatever the clock says.
    hourDue_ = !anyHour || playedSinceHour_ >= kHour.everySeconds;
}

SaveBackups::~SaveBackups() = default;

std::size_t SaveBackups::RemoveLeftovers(const std::filesystem::path& storeFile) const {
    std::size_t removed = 0;
    std::error_code ec;
    // Collected first and deleted afterwards, so the folder does not change while it is being
    // walked.
    std::vector<std::filesystem::path> leftovers;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".partial") != std::string::npos ||
            name == std::string(kClockFile) + ".new") {
            leftovers.push_back(entry.path());
        }
    }
    std::filesystem::path restoring = storeFile;
    restoring += ".restoring";
    if (std::filesystem::exists(restoring, ec)) leftovers.push_back(restoring);
    for (const auto& file : leftovers) removed += std::filesystem::remove(file, ec) ? 1 : 0;
    return removed;
}

void SaveBackups::AfterSave(engine::PreferenceStore& store, double now) {
    // The first call of a run only sets lastNow_, as it starts at -1. Saves at 100 and 130 then
    // add 30; a time that goes backwards adds nothing.
    if (lastNow_ >= 0 && now > lastNow_) playedSinceHour_ += now - lastNow_;
    lastNow_ = now;
    // Kept across runs, so short sessions add up to the hour; a run ending between two writes
    // loses at most kClockEvery seconds of the count.
    if (playedSinceHour_ - clockSaved_ >= kClockEvery || playedSinceHour_ < clockSaved_)
        SaveClock();
    if (now - lastMinute_ >= kMinute.everySeconds) minuteDue_ = true;
    if (playedSinceHour_ >= kHour.everySeconds) hourDue_ = true;
    // The due flags stay set while a copy runs, so the waiting tier starts at the first save after
    // it ends.
    if (running_ || (!minuteDue_ && !hourDue_)) return;
    // The hour tier goes first when both are due; minuteDue_ stays set for a later save.
    const Tier& tier = hourDue_ ? kHour : kMinute;
    // A failed start waits for the tier's next turn, so a full disk costs one line a minute.
    if (&tier == &kHour) {
        hourDue_ = false;
        playedSinceHour_ = 0;
    } else {
        minuteDue_ = false;
        lastMinute_ = now;
    }
    std::filesystem::create_directories(folder_);
    running_ = std::make_unique<engine::StoreBackup>(store, NextFile(tier.prefix, kExtension));
    // Points at one of the two static tiers, so it stays valid for as long as the copy runs.
    runningTier_ = &tier;
}

void SaveBackups::Step() {
    if (!running_) return;
    try {
        if (!running_->Step(kPagesPerStep)) return;
    } catch (...) {
        // Without the reset busy() would stay true and AfterSave would not start another copy.
        running_.reset();
        throw;
    }
    Completed();
}

void SaveBackups::Finish() {
    if (!running_) return;
    try {
        // Blocks the caller until the copy is complete, unlike Step, which does one portion per
        // call.
        while (!running_->Step(-1)) {
        }
    } catch (...) {
        running_.reset();
        throw;
    }
    Completed();
}

void SaveBackups::Completed() {
    const Tier& tier = *runningTier_;
    running_.reset();
    runningTier_ = nullptr;
    // Reached only after a complete copy, so a failed one does not cost an older backup.
    Prune(tier);
    SaveClock();
}

void SaveBackups::SaveClock() {
    // Set even if the write below fails, so the next try waits for kClockEvery more seconds
    // instead of coming with every save.
    clockSaved_ = playedSinceHour_;
    const auto file = folder_ / kClockFile;
    auto fresh = file;
    fresh += ".new";
    {
        // Written beside the clock file and renamed over it, so an interrupted write leaves the
        // old value readable. The inner block closes the stream before the rename.
        std::ofstream out(fresh, std::ios::trunc);
        // 17 digits bring a double back unchanged when it is read.
        out.precision(17);
        out << playedSinceHour_ << "\n";
        if (!out) return;
    }
    std::error_code ec;
    std::filesystem::rename(fresh, file, ec);
}

// All tiers and damaged stores share one number series: if 42 is the highest, the next file is
// "minute-s00000043-...". An empty folder starts at 1. The prefix has to end in '-', or SequenceOf
// will not find its "-s" marker.
std::filesystem::path SaveBackups::NextFile(const std::string& prefix,
                                            const char* extension) const {
    std::uint64_t highest = 0;
    for (const auto& file : BackupFiles(folder_)) highest = std::max(highest, SequenceOf(file));
    // Room for 's', up to 20 digits, '-' and the terminating zero, 23 characters in all.
    char sequence[24];
    std::snprintf(sequence, sizeof sequence, "s%08llu-",
                  static_cast<unsigned long long>(highest + 1));
    return folder_ / (prefix + sequence + FileTime() + extension);
}

std::filesystem::path SaveBackups::Write(engine::PreferenceStore& store,
                                         const std::string& prefix) const {
    std::filesystem::create_directories(folder_);
    const std::filesystem::path file = NextFile(prefix, kExtension);
    store.BackupTo(file);
    return file;
}

void SaveBackups::PutInPlace(const std::filesystem::path& backup,
                             const std::filesystem::path& storeFile) {
    std::filesystem::path partial = storeFile;
    partial += ".restoring";
    // The copy comes first: if it fails, the store and its logs are still untouched. A partial
    // file from an earlier try is overwritten.
    std::filesystem::copy_file(backup, partial, std::filesystem::copy_options::overwrite_existing);
    // A log left beside the old file would be replayed into the restored one.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path log = storeFile;
        log += suffix;
        // A log that does not exist is no error here; one that cannot be removed throws and stops
        // the restore before the rename.
        std::filesystem::remove(log);
    }
    std::filesystem::rename(partial, storeFile);
}

// The original stays where it is. The ".damaged" extension keeps the copy out of List, and so out
// of Prune.
std::filesystem::path SaveBackups::KeepDamaged(const std::filesystem::path& storeFile,
                                               const std::string& prefix) const {
    std::filesystem::create_directories(folder_);
    const std::filesystem::path file = NextFile(prefix, ".damaged");
    std::filesystem::copy_file(storeFile, file, std::filesystem::copy_options::overwrite_existing);
    return file;
}

void SaveBackups::Prune(const Tier& tier) const {
    std::vector<std::filesystem::path> files;
    for (const auto& file : List(folder_)) {
        if (StartsWith(file.filename().string(), tier.prefix)) files.push_back(file);
    }
    std::error_code ec;
    // With 12 files and keep 10, indexes 0 and 1 go, the two oldest. Adding to i instead of
    // subtracting from size() avoids wrapping when there are fewer files than keep. A file that
    // cannot be removed is tried again at the next pruning.
    for (std::size_t i = 0; i + tier.keep < files.size(); ++i)
        std::filesystem::remove(files[i], ec);
}
