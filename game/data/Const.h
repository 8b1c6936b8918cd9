// The game's constants: UI reference size, floor tuning numbers and the three configured secrets.
#pragma once

#include <string>
#include <string_view>

#include "Framework/UI/eUIType.h"

class Const {
public:
    static constexpr std::string_view APP_NAME = "";
    static constexpr int APP_WIDTH = 720;
    static constexpr int APP_HEIGHT = 1280;
    static constexpr Kestrel::eUIType UITYPE = Kestrel::eUIType::CanvasUI;
    static constexpr Kestrel::eUIMatchType UIMATCH = Kestrel::eUIMatchType::Dock;
    static constexpr int MAX_LOAD = 2;

    static constexpr std::string_view BannerID = "";
    static constexpr std::string_view InterstitialID = "";
    static constexpr std::string_view RewardedVideoID = "";
    static constexpr std::string_view AdNotReadly = "";

    static constexpr double AreaUnlockPrice1 = 0;
    static constexpr double AreaUnlockPrice2 = 5000000;
    static constexpr double AreaUnlockPrice3 = 1000;
    static constexpr int AreaTreeNum = 30;
    static constexpr float TreeStartScale = 0.3f;
    static constexpr float TreeGrowthTime = 10;
    static constexpr int MaxRubberNum = 18;
    static constexpr float TruckGrabTime = 0.6f;
    static constexpr float RubberH = 0.8f;
    static constexpr float RotaryBeltSpeed = 5;
    static constexpr int TruckWorkTime = 999;
    static constexpr int WarehouseMaxResourcesNum = 20;
    static constexpr int PowerMax = 60;

    // Names of the settings (environment variable or settings.ini key) that hold the secrets.
    static constexpr std::string_view APP_SECRET_SETTING = "SOLEMILL_APP_SECRET";
    static constexpr std::string_view ADJUST_APP_TOKEN_SETTING = "SOLEMILL_ADJUST_APP_TOKEN";
    static constexpr std::string_view MAX_APP_TOKEN_SETTING = "SOLEMILL_MAX_APP_TOKEN";

    // The save-record cipher key: 32 lowercase ASCII letters (its UTF-8 bytes are the AES-256
    // key). Read from the setting above, else the built-in default. A configured value of another
    // form throws std::runtime_error naming the setting and where it was set, never the value.
    static std::string APP_SECRET();
    // Reads all three settings, so a malformed SDK token stops the start like a malformed secret
    // instead of half-starting an SDK; throws the first setting's error.
    static void CheckSettings();
    // App token of the attribution SDK: 12 lowercase letters and digits; same rules.
    static std::string adjustAppToken();
    // SDK key of the ad mediation SDK: 86 letters, digits and '-'; same rules.
    static std::string MAXAppToken();
};
