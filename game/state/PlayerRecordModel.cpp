/*
 * Applies the date and counter rules to a record it points to but does not own. Queries read a
 * stored text through ReadDate, which falls back to `now`, and compare the result with `now`.
 * Updates change the record and end in Save, so a caller needs no save of its own. The clock
 * enters through `now` alone, which lets one operation use a single moment throughout.
 */
#include "game/state/PlayerRecordModel.h"

#include <cmath>
#include <exception>

#include "Framework/Save/SaveManager.h"
#include "engine/core/Log.h"

namespace {

using namespace std::chrono;

// Days between 0001-01-01 and 1970-01-01, as .NET-style ticks count them.
constexpr std::int64_t kEpochTicks = 621'355'968'000'000'000;

// The cast drops the part day: 47 hours count as 1 day, 48 hours as 2.
long long WholeDays(TimeUtils::DateTime a, TimeUtils::DateTime b) {
    return duration_cast<days>(TimeUtils::GetTimeSub(a, b)).count();
}

// Counts from 1: 1 January gives 1 and 1 February gives 32.
int DayOfYear(TimeUtils::DateTime t) {
    const auto day = floor<days>(t);
    const year_month_day date{day};
    return static_cast<int>((day - local_days{date.year() / January / 1}).count()) + 1;
}

int Year(TimeUtils::DateTime t) {
    return static_cast<int>(year_month_day{floor<days>(t)}.year());
}

}  // namespace

PlayerRecordModel PlayerRecordModel::GetPlayerRecord(PlayerRecordInfo& info) {
    PlayerRecordModel model;
    model.info = &info;
    return model;
}

void PlayerRecordModel::Save() {
    Kestrel::SaveManager::Save(*info);
}

// The fallback decides what a damaged date means: 0 minutes offline, a rating prompt that is due,
// and no sign-in today because the last one seems to be today. The stored text itself is left as
// it is.
PlayerRecordModel::DateTime PlayerRecordModel::ReadDate(const char* field, const std::string& text,
                                                        DateTime now) const {
    try {
        return TimeUtils::GetDateTime(text);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("PlayerRecordInfo.") + field + ": " + error.what() +
                           "; using the current time");
        return now;
    }
}

void PlayerRecordModel::RecordWatchRewardAD(DateTime now) {
    info->rewardVideoWatchedNum += 1;
    const DateTime last = ReadDate("lastWatchADTime", info->lastWatchADTime, now);
    // A gap of 30 hours is 1 whole day and still adds to the count; 48 hours make 2 and restart
    // it.
    if (WholeDays(now, last) > 1) {
        info->watchVideoNumToday = 1;
    } else {
        info->watchVideoNumToday += 1;
    }
    Save();
}

PlayerRecordModel::DateTime PlayerRecordModel::GetLastWatchADTime(DateTime now) const {
    return ReadDate("lastWatchADTime", info->lastWatchADTime, now);
}

int PlayerRecordModel::GetInstallDays(DateTime now) const {
    return static_cast<int>(WholeDays(now, GetInstallGameDate(now)));
}

PlayerRecordModel::DateTime PlayerRecordModel::GetInstallGameDate(DateTime now) const {
    return ReadDate("installGameDate", info->installGameDate, now);
}

void PlayerRecordModel::RecordLastLeaveGame(DateTime now) {
    info->lastLeaveGameDate = TimeUtils::GetDateTimeStr(now);
    Save();
}

int PlayerRecordModel::GetOfflineMins(DateTime now) const {
    const DateTime left = ReadDate("lastLeaveGameDate", info->lastLeaveGameDate, now);
    if (left > now) return 0;
    // Part minutes are dropped: 119 seconds away give 1.
    return static_cast<int>(duration_cast<minutes>(now - left).count());
}

std::int64_t PlayerRecordModel::GetLastLeaveGameTime(DateTime now) const {
    const DateTime left = ReadDate("lastLeaveGameDate", info->lastLeaveGameDate, now);
    // The clock counts from 1970, so the offset moves the origin: one second after that epoch
    // gives 621,355,968,010,000,000.
    return duration_cast<TimeUtils::Ticks>(left.time_since_epoch()).count() + kEpochTicks;
}

bool PlayerRecordModel::CanSignup(DateTime now) const {
    if (info->lastSignupDate.empty()) return true;
    const DateTime last = ReadDate("lastSignupDate", info->lastSignupDate, now);
    // The year is compared first because the day number starts again: from 31 December (365) to 1
    // January (1) the day test alone would refuse.
    if (Year(last) < Year(now)) return true;
    return DayOfYear(last) < DayOfYear(now);
}

bool PlayerRecordModel::Signup(DateTime now) {
    if (!CanSignup(now)) return false;
    info->lastSignupDate = TimeUtils::GetDateTimeStr(now);
    info->signupDays += 1;
    Save();
    return true;
}

void PlayerRecordModel::SetHasRateUs(bool value) {
    info->hasRateUs = value;
    Save();
}

PlayerRecordModel::DateTime PlayerRecordModel::GetNextRateUsTime(DateTime now) const {
    return ReadDate("nextRateUsDate", info->nextRateUsDate, now);
}

void PlayerRecordModel::AddRateTimeAfterHour(float hours, DateTime now) {
    // Going through a floating-point duration keeps part hours: 1.5 becomes 5400 seconds.
    const auto offset =
        duration_cast<system_clock::duration>(duration<double, std::ratio<3600>>(hours));
    info->nextRateUsDate = TimeUtils::GetDateTimeStr(now + offset);
    Save();
}

bool PlayerRecordModel::CanRatingPopup(DateTime now) const {
    if (info->hasRateUsOrRefuseThrice || info->hasRateUs) return false;
    // A date equal to `now` already counts as due.
    return GetNextRateUsTime(now) <= now;
}

void PlayerRecordModel::AddRatingPopupTimes(DateTime now) {
    info->RateUsShowTime += 1;
    info->lastRatingPopupDateStr = TimeUtils::GetDateTimeStr(now);
    // Tested after the increment: a count of 2 becomes 3 here and closes the prompt in the same
    // save.
    if (info->RateUsShowTime >= kRatingPopupLimit) info->hasRateUsOrRefuseThrice = true;
    Save();
}

void PlayerRecordModel::RatingPopupSuccess() {
    info->hasRateUs = true;
    info->hasRateUsOrRefuseThrice = true;
    Save();
}
