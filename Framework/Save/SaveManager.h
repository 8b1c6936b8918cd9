// The generic save store: one enciphered preference-store entry per record type, merged over the
// record's defaults on load.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Framework/Core/IMgr.h"
#include "Framework/Save/FieldRepairs.h"
#include "Framework/Save/PreferenceStoreHelper.h"
#include "Framework/Save/SaveFactory.h"
#include "Framework/Save/SaveTypeName.h"

namespace Kestrel {

class SaveManager : public IMgr {
public:
    // `loadMgr` decides IsInited (null counts as ready); the factory is kept, not used for storage.
    SaveManager(IMgr* loadMgr, std::unique_ptr<SaveFactory> factory);

    // Creates the first-run records registered with AddFirstRunRecord that are missing.
    void Init() override;
    bool IsInited() override;
    bool CanSkip() override { return false; }
    void Dispose() override {}

    // Registers a record type that Init creates with its defaults when missing. The game layer
    // registers its player record here, since this layer does not know it. Registering the same
    // type twice has no further effect.
    template <class T>
    static void AddFirstRunRecord() {
        AddFirstRunRecord(TypeName<T>(), [] { InitData<T>(); });
    }
    static void ClearFirstRunRecords();

    // The key of T: its full type name.
    template <class T>
    static std::string GetPath() {
        return TypeName<T>();
    }

    template <class T>
    static bool IsExist() {
        return PreferenceStoreHelper::IsExists(GetPath<T>());
    }

    // Stores T's defaults when the key is missing.
    template <class T>
    static void InitData() {
        if (IsExist<T>()) return;
        T record;
        record.InitDefault();
        Save(record);
    }

    // A new T: the defaults with the stored record merged over them. Fields that needed repair
    // (FieldRepairs) give one error line each and the repaired record is saved. A stored entry
    // that does not decipher or parse as a whole is kept under "<key>.corrupt.<unix time>",
    // reported on the error log, and replaced by the defaults, so one damaged record never stops
    // the game.
    template <class T>
    static T Load() {
        FieldRepairs repairs;
        T record = Load<T>(repairs);
        if (!repairs.empty()) {
            repairs.LogAll(GetPath<T>());
            Save(record);
        }
        return record;
    }
    // As Load, but the field repairs are added to `repairs` for the caller to complete (a world
    // repaired against its tables), log and save.
    template <class T>
    static T Load(FieldRepairs& repairs) {
        const std::string key = GetPath<T>();
        if (!IsExist<T>()) InitData<T>();
        T record;
        std::string problem;
        FieldRepairs found;
        if (TryFill(key, record, found, problem)) {
            for (const FieldRepair& repair : found.all()) {
                repairs.Add(repair.field, repair.problem, repair.fix);
            }
            return record;
        }
        KeepCorruptEntry(key, problem);
        record = T{};
        record.InitDefault();
        Save(record);
        return record;
    }

    template <class T>
    static void Save(const T& data) {
        SaveUnder(GetPath<T>(), data);
    }
    // Throws std::invalid_argument "No save path Found!" for an empty key.
    static void SaveUnder(const std::string& key, const BaseSaveInfo& data);

    static void DeleteAllData();

    // Moves the raw text of `key` to a new backup key and writes one error line naming the record
    // and `problem`. Returns the backup key.
    static std::string KeepCorruptEntry(const std::string& key, const std::string& problem);
    // Whether `key` is one of those backup keys ("<key>.corrupt.<time>").
    static bool IsSetAsideKey(const std::string& key);

private:
    static void AddFirstRunRecord(const std::string& typeName, std::function<void()> init);
    // Fills `record` from the entry, listing field repairs; false with `problem` set when the
    // entry does not decipher or parse as a whole.
    static bool TryFill(const std::string& key, BaseSaveInfo& record, FieldRepairs& repairs,
                        std::string& problem);

    IMgr* loadMgr_;
    std::unique_ptr<SaveFactory> factory_;
};

}  // namespace Kestrel
