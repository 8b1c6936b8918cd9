/*
 * Fills a first-run record from one clock reading, so that its dates agree with each other.
 */
#include "game/state/PlayerRecordInfo.h"

#include "game/util/TimeUtils.h"

void PlayerRecordInfo::InitDefault() {
    const auto now = TimeUtils::Now();
    const std::string nowText = TimeUtils::GetDateTimeStr(now);
    installGameDate = nowText;
    lastLeaveGameDate = nowText;
    lastSignupDate.clear();
    // A record created at 10:00:00 gets a prompt date of 12:00:00.
    nextRateUsDate = TimeUtils::GetDateTimeStr(now + std::chrono::hours(2));
    hasRateUs = false;
    signupDays = 0;
    tutorialRecord.clear();
    lastWatchADTime = nowText;
    rewardVideoWatchedNum = 0;
    watchVideoNumToday = 0;
    hasRateUsOrRefuseThrice = false;
    RateUsShowTime = 0;
    lastRatingPopupDateStr = nowText;
}
