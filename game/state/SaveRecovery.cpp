/*
 * Proves that a store file loads and, at start-up, puts a backup in place of a live store that
 * holds nothing. RestoreIfEmpty asks HasRecords about the live file first, then runs Check on the
 * backups from the back of the list until one passes. Check reports a bad file by throwing;
 * RestoreIfEmpty turns each throw into a piece of its log line and tries the next backup.
 */
#include "game/state/SaveRecovery.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Framework/Save/PreferenceStoreHelper.h"
#include "Framework/Save/SaveKeyCheck.h"
#include "engine/core/Log.h"
#include "engine/io/PreferenceStore.h"
#include "game/data/Const.h"
#include "game/state/SaveArchive.h"
#include "game/state/SaveBackups.h"

namespace {

// Whether the store file has at least one record; a file that does not open counts as having
// some (it is damage for the save tool to look at, not an empty store).
bool HasRecords(const std::filesystem::path& storeFile) {
    // The error_code overloads keep a failed query from throwing. A file_size that fails gives the
    // largest unsigned value, not 0, so a file whose size cannot be read goes on to the open below
    // instead of counting as empty.
    std::error_code ec;
    if (!std::filesystem::exists(storeFile, ec)) return false;
    if (std::filesystem::is_regular_file(storeFile, ec) &&
        std::filesystem::file_size(storeFile, ec) == 0) {
        return false;
    }
    try {
        engine::PreferenceStore store(storeFile, engine::PreferenceStore::Access::ReadOnly);
        // One record key settles it. Keys that are not records do not count, so a store holding
        // only those is still replaced by a backup.
        for (const auto& key : store.Keys()) {
            if (SaveArchive::IsRecordKey(key)) return true;
        }
        return false;
    } catch (const engine::PreferenceStoreError& error) {
        // A store killed during its first run before the table existed holds nothing.
        return std::string(error.what()).find("no such table") == std::string::npos;
    }
}

}  // namespace

SaveRecovery::Summary SaveRecovery::Check(const std::filesystem::path& file) {
    engine::PreferenceStore store(file, engine::PreferenceStore::Access::ReadOnly);
    // Runs before any record is decoded, so a wrong secret is reported as such and not as a
    // damaged first record. The last argument is false because the store is open read-only and
    // must not be given a check value.
    Kestrel::SaveKeyCheck::Verify(store, PreferenceStoreHelper::Secret(),
                                  std::string(Const::APP_SECRET_SETTING), false);
    Summary summary;
    for (const auto& key : store.Keys()) {
        if (!SaveArchive::IsRecordKey(key)) continue;
        try {
            SaveArchive::Decode(key, store.GetString(key));
        } catch (const std::exception& error) {
            // Puts the key in front of the cause, so the log line of RestoreIfEmpty names the
            // record that failed.
            throw std::runtime_error("record " + key + ": " + error.what());
        }
        ++summary.records;
    }
    // A backup without records would leave the game as empty as before, so it fails like a damaged
    // one.
    if (summary.records == 0) throw std::runtime_error("it holds no records");
    if (store.Has("PlayerInfo")) {
        // The profile picks the world to summarise: a currentWorldID of 2 leads to "WorldInfo2"
        // below. Without the record or the field the world stays 0.
        const auto player = nlohmann::json::parse(
            SaveArchive::DecodeEntry("PlayerInfo", store.GetString("PlayerInfo")));
        summary.world = player.value("currentWorldID", 0);
    }
    const std::string worldKey = "WorldInfo" + std::to_string(summary.world);
    if (store.Has(worldKey)) {
        const auto world =
            nlohmann::json::parse(SaveArchive::DecodeEntry(worldKey, store.GetString(worldKey)));
        // Both tests come before the read, since get<double> throws on a value that is not a
        // number; coins then stays 0.
        if (world.contains("Coin") && world["Coin"].is_number()) {
            summary.coins = world["Coin"].get<double>();
        }
    }
    return summary;
}

std::optional<std::filesystem::path> SaveRecovery::RestoreIfEmpty(
    const std::filesystem::path& storeFile, const std::filesystem::path& backupsFolder) {
    if (HasRecords(storeFile)) return std::nullopt;
    const auto backups = SaveBackups::List(backupsFolder);
    if (backups.empty()) return std::nullopt;
    std::string problems;
    for (auto it = backups.rbegin(); it != backups.rend(); ++it) {
        try {
            Check(*it);
        } catch (const std::exception& error) {
            // Each piece starts with its own separator, so the text can be appended to either log
            // message, also when it is empty.
            problems += "; " + it->filename().string() + " does not load: " + error.what();
            continue;
        }
        // The shared store is reset before the file under it is replaced; keep this order. Both
        // calls stand outside the try, so an exception from them reaches the caller and no older
        // backup is tried.
        engine::PreferenceStore::ResetShared();
        SaveBackups::PutInPlace(*it, storeFile);
        engine::Log::Error("The save " + storeFile.string() +
                           " was empty or missing; restored the newest backup that loads, " +
                           it->string() + problems);
        return *it;
    }
    engine::Log::Error("The save " + storeFile.string() +
                       " was empty or missing and no backup in " + backupsFolder.string() +
                       " loads" + problems + "; starting a new game, the backups are kept");
    return std::nullopt;
}
