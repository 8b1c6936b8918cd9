// A cache of the profile and settings records with getters, setters and save operations.
#pragma once

#include "game/state/PlayerInfo.h"
#include "game/state/SettingInfo.h"

// Setters change the cached records only; SavePlayerInfo / SaveSettingInfo store them.
class SaveStatic {
public:
    static PlayerInfo playerinfo;
    static SettingInfo settinginfo;

    static void Init();
    static void LoadPlayerInfo();
    static void LoadSettingInfo();

    static int GetGem() { return playerinfo.gem; }
    static void SetGem(int gem) { playerinfo.gem = gem; }
    static bool GetVibrate() { return settinginfo.vibrate; }
    static void SetVibrate(bool value) { settinginfo.vibrate = value; }
    static bool GetSound() { return settinginfo.sound; }
    static void SetSound(bool value) { settinginfo.sound = value; }
    static bool GetBgm() { return settinginfo.bgm; }
    static void SetBgm(bool value) { settinginfo.bgm = value; }

    static void SavePlayerInfo();
    static void SaveSettingInfo();
};
