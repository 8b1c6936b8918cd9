// Checks of store files other than the live one (backups), and the start-up recovery of a store
// that is empty or missing while backups of it exist.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

class SaveRecovery {
public:
    // What a store file holds, once checked to load.
    struct Summary {
        int world = 0;
        double coins = 0;
        std::size_t records = 0;
    };
    // Opens `file` read-only and checks it as the game would load it: the key check value and
    // every record deciphering, parsing and fitting its type. Throws std::runtime_error with the
    // cause when it does not.
    static Summary Check(const std::filesystem::path& file);

    // At start, before the store opens: when `storeFile` is missing, empty or holds no record
    // while `backupsFolder` has rolling backups, the newest backup that passes Check is put in
    // its place and an error line names it. Returns that backup, or nothing when the store was
    // left as it was (it has records, or no backup passes: then the game starts fresh, and the
    // backups stay, as the line says).
    static std::optional<std::filesystem::path> RestoreIfEmpty(
        const std::filesystem::path& storeFile, const std::filesystem::path& backupsFolder);
};
