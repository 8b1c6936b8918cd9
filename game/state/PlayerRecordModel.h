// The date and counter bookkeeping on a player record: offline time, daily sign-in, rewarded
// videos and the rating prompt.
#pragma once

#include <cstdint>
#include <string>

#include "game/state/PlayerRecordInfo.h"
#include "game/util/TimeUtils.h"

// Works in place on the record it wraps. Operations that take `now` default to the current local
// time; the updates save the record at once. A stored date that does not read is logged and
// taken as `now`, so a damaged text never stops the game.
class PlayerRecordModel {
public:
    using DateTime = TimeUtils::DateTime;

    PlayerRecordInfo* info = nullptr;

    static PlayerRecordModel GetPlayerRecord(PlayerRecordInfo& info);
    void Save();

    // Adds one rewarded video; the day count restarts at 1 when more than one whole day lies
    // between `now` and lastWatchADTime (which is not moved).
    void RecordWatchRewardAD(DateTime now = TimeUtils::Now());
    DateTime GetLastWatchADTime(DateTime now = TimeUtils::Now()) const;
    int GetTodayWatchRewardADTime() const { return info->watchVideoNumToday; }

    // Whole days between now and the install date.
    int GetInstallDays(DateTime now = TimeUtils::Now()) const;
    DateTime GetInstallGameDate(DateTime now = TimeUtils::Now()) const;

    void RecordLastLeaveGame(DateTime now = TimeUtils::Now());
    // Whole minutes since the last leave, truncated; 0 when the leave lies in the future.
    int GetOfflineMins(DateTime now = TimeUtils::Now()) const;
    // 100-nanosecond ticks of the last leave, counted from 0001-01-01 00:00:00 local time.
    std::int64_t GetLastLeaveGameTime(DateTime now = TimeUtils::Now()) const;

    // True with no sign-in yet, one in an earlier year, or one on an earlier day of the year.
    bool CanSignup(DateTime now = TimeUtils::Now()) const;
    // Signs in when CanSignup: date now, one more day, saved; false otherwise.
    bool Signup(DateTime now = TimeUtils::Now());
    int GetSignupDays() const { return info->signupDays; }

    void SetHasRateUs(bool value);
    bool HasRateUs() const { return info->hasRateUs; }
    DateTime GetNextRateUsTime(DateTime now = TimeUtils::Now()) const;
    void AddRateTimeAfterHour(float hours, DateTime now = TimeUtils::Now());

    // The rating prompt may show: not done for good and its next date has come.
    bool CanRatingPopup(DateTime now = TimeUtils::Now()) const;
    // Counts one showing; the third showing ends the prompt for good.
    void AddRatingPopupTimes(DateTime now = TimeUtils::Now());
    // The player rated: the prompt is done for good.
    void RatingPopupSuccess();

    static constexpr int kRatingPopupLimit = 3;

private:
    DateTime ReadDate(const char* field, const std::string& text, DateTime now) const;
};
