/*
 * Keeps small text values in one record on top of the generic save store, with the name from
 * ToString as the key of each entry.
 */
#include "Framework/Save/GameSaveManager.h"

const char* ToString(eRecord key) {
    switch (key) {
        case eRecord::None:
            return "None";
    }
    // A value outside the enum lands here and shares the entry of None.
    return "None";
}

GameSaveManager::GameSaveManager(IMgr* loadMgr, std::unique_ptr<Kestrel::SaveFactory> factory)
    : Kestrel::SaveManager(loadMgr, std::move(factory)) {}

void GameSaveManager::Init() {
    InitData<RecordInfo>();
    recordData = Load<RecordInfo>();
    Kestrel::SaveManager::Init();
}

bool GameSaveManager::HasRecord(eRecord key) const {
    return recordData.HasKey(ToString(key));
}

void GameSaveManager::SetRecord(eRecord key, const std::string& value) {
    recordData.SetKey(ToString(key), value);
    Save(recordData);
}

std::string GameSaveManager::GetValue(eRecord key) const {
    return recordData.GetKey(ToString(key));
}

void GameSaveManager::DeleteKey(eRecord key) {
    // The stored record still has the entry until recordData is next saved.
    recordData.DeleteKey(ToString(key));
}
