// The game's save manager: the generic store plus the free key/value record.
#pragma once

#include <memory>
#include <string>

#include "Framework/Save/RecordInfo.h"
#include "Framework/Save/SaveManager.h"

// Keys of the free key/value record; the name of a value is its key.
enum class eRecord { None = 0 };

const char* ToString(eRecord key);

class GameSaveManager : public Kestrel::SaveManager {
public:
    GameSaveManager(IMgr* loadMgr, std::unique_ptr<Kestrel::SaveFactory> factory);

    // Creates RecordInfo if missing, loads it into recordData, then runs the base Init.
    void Init() override;

    bool HasRecord(eRecord key) const;
    // Sets the value and saves recordData at once.
    void SetRecord(eRecord key, const std::string& value);
    std::string GetValue(eRecord key) const;
    // Removes the entry from recordData without saving.
    void DeleteKey(eRecord key);

    RecordInfo recordData;
};
