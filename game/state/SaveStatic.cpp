/*
 * Keeps one shared copy of two records, filled through the save manager. Init loads both; loading
 * again replaces the copy, so changes not yet saved are lost.
 */
#include "game/state/SaveStatic.h"

#include "Framework/Save/SaveManager.h"

PlayerInfo SaveStatic::playerinfo;
SettingInfo SaveStatic::settinginfo;

void SaveStatic::Init() {
    LoadPlayerInfo();
    LoadSettingInfo();
}

void SaveStatic::LoadPlayerInfo() {
    playerinfo = Kestrel::SaveManager::Load<PlayerInfo>();
}

void SaveStatic::LoadSettingInfo() {
    settinginfo = Kestrel::SaveManager::Load<SettingInfo>();
}

void SaveStatic::SavePlayerInfo() {
    Kestrel::SaveManager::Save(playerinfo);
}

void SaveStatic::SaveSettingInfo() {
    Kestrel::SaveManager::Save(settinginfo);
}
