// The player's settings record: vibration, sound and music switches.
#pragma once

#include "Framework/Save/SaveCodec.h"

class SettingInfo : public BaseSaveInfo {
public:
    bool vibrate = false;
    bool sound = false;
    bool bgm = false;

    void InitDefault() override {
        vibrate = true;
        sound = true;
        bgm = true;
    }
    SAVE_FIELDS(vibrate, sound, bgm)
};
