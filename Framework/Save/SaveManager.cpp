/*
 * Does the type-independent work behind the save templates: they turn a record type into a key,
 * and these functions read, write or set aside the entry under it through PreferenceStoreHelper. A
 * load goes through TryFill; when that fails, KeepCorruptEntry preserves the text before the
 * defaults are saved over it. First-run creators sit in one process-wide list, so a type must be
 * registered before Init runs to be created by it.
 */
#include "Framework/Save/SaveManager.h"

#include <chrono>
#include <utility>

#include "Framework/Save/SaveCipher.h"
#include "Framework/Save/SaveCodec.h"
#include "engine/core/Log.h"
#include "engine/io/PreferenceStore.h"

namespace Kestrel {
namespace {
// A function-local static is built on first use, so a registration made during another file's
// static initialization still finds a live list.
std::vector<std::pair<std::string, std::function<void()>>>& FirstRunRecords() {
    static std::vector<std::pair<std::string, std::function<void()>>> records;
    return records;
}
}  // namespace

SaveManager::SaveManager(IMgr* loadMgr, std::unique_ptr<SaveFactory> factory)
    : loadMgr_(loadMgr), factory_(std::move(factory)) {}

void SaveManager::Init() {
    for (const auto& [name, init] : FirstRunRecords()) init();
}

bool SaveManager::IsInited() {
    return !loadMgr_ || loadMgr_->IsInited();
}

void SaveManager::AddFirstRunRecord(const std::string& typeName, std::function<void()> init) {
    for (const auto& entry : FirstRunRecords()) {
        if (entry.first == typeName) return;
    }
    FirstRunRecords().emplace_back(typeName, std::move(init));
}

void SaveManager::ClearFirstRunRecords() {
    FirstRunRecords().clear();
}

void SaveManager::SaveUnder(const std::string& key, const BaseSaveInfo& data) {
    if (key.empty()) throw std::invalid_argument("No save path Found!");
    PreferenceStoreHelper::SetData(key, data);
}

void SaveManager::DeleteAllData() {
    PreferenceStoreHelper::DeleteAll();
}

bool SaveManager::TryFill(const std::string& key, BaseSaveInfo& record, FieldRepairs& repairs,
                          std::string& problem) {
    // Only faults of the stored text count as a damaged entry; a record type without defaults
    // or an unreadable database still raise.
    try {
        record.Fill(PreferenceStoreHelper::GetJson(key), repairs);
        return true;
    } catch (const SaveCipherError& error) {
        problem = error.what();
    } catch (const nlohmann::json::exception& error) {
        problem = std::string("does not parse: ") + error.what();
    } catch (const SaveFormatError& error) {
        problem = std::string("does not fit the record: ") + error.what();
    }
    return false;
}

bool SaveManager::IsSetAsideKey(const std::string& key) {
    // Matches anywhere in the key, so a backup name with a counter, such as
    // PlayerInfo.corrupt.1700000000-1, counts too.
    return key.find(".corrupt.") != std::string::npos;
}

std::string SaveManager::KeepCorruptEntry(const std::string& key, const std::string& problem) {
    auto& store = PreferenceStoreHelper::Store();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    std::string backup = key + ".corrupt." + std::to_string(seconds);
    // Two failures of one record within a second would share a name: the first gets
    // PlayerInfo.corrupt.1700000000, the next the same with -1, then -2, so no earlier backup is
    // overwritten.
    for (int n = 1; store.Has(backup); ++n) {
        backup = key + ".corrupt." + std::to_string(seconds) + "-" + std::to_string(n);
    }
    // Copies the stored text without deciphering it; the entry under key stays until the caller
    // saves over it.
    store.Set(backup, store.GetString(key));
    engine::Log::Error("Save record " + key + " cannot be read (" + problem + "); kept it as " +
                       backup + " and loaded its defaults");
    return backup;
}

}  // namespace Kestrel
