// The player's dates and counters: install, leave, sign-in, rating prompt and rewarded videos.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Framework/Save/SaveCodec.h"

// Dates are local-time texts "yyyy-MM-dd HH:mm:ss" (TimeUtils).
class PlayerRecordInfo : public BaseSaveInfo {
public:
    std::string installGameDate;
    std::string lastLeaveGameDate;
    std::string lastSignupDate;
    std::string nextRateUsDate;
    bool hasRateUs = false;
    int32_t signupDays = 0;
    std::vector<int32_t> tutorialRecord;
    std::string lastWatchADTime;
    int32_t rewardVideoWatchedNum = 0;
    int32_t watchVideoNumToday = 0;
    bool hasRateUsOrRefuseThrice = false;
    int32_t RateUsShowTime = 0;
    std::string lastRatingPopupDateStr;

    // Dates "now" (the rating prompt two hours from now, no sign-in yet), counters 0.
    void InitDefault() override;

    SAVE_FIELDS(installGameDate, lastLeaveGameDate, lastSignupDate, nextRateUsDate, hasRateUs,
                signupDays, tutorialRecord, lastWatchADTime, rewardVideoWatchedNum,
                watchVideoNumToday, hasRateUsOrRefuseThrice, RateUsShowTime, lastRatingPopupDateStr)
};
