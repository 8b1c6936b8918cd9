// The player-record operations the game uses; each loads the record afresh and saves changes.
#pragma once

#include <cstdint>

#include "game/util/TimeUtils.h"

// The rules are those of PlayerRecordModel; this front end works on a fresh copy of the stored
// record each time, so DataStatic::playerRecordInfo does not see these changes.
class PlayerStatic {
public:
    static void RecordWatchRewardAD();
    static TimeUtils::DateTime GetLastWatchADTime();
    static int GetTodayWatchRewardADTime();
    static int GetInstallDays();
    static TimeUtils::DateTime GetInstallGameDate();
    static void RecordLastLeaveGame();
    static int GetOfflineMins();
    static bool CanSignup();
    static bool Signup();
    static int GetSignupDays();
    static std::int64_t GetLastLeaveGameTime();
    static void SetHasRateUs(bool value);
    static bool HasRateUs();
    static TimeUtils::DateTime GetNextRateUsTime();
    static void AddRateTimeAfterHour(float hours);
};
