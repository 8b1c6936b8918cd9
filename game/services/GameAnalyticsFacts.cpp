/*
 * Fills the analytics manager's fact table with functions instead of values, so the player record
 * is read when a fact is asked for, not when Make runs.
 */
#include "game/services/GameAnalyticsFacts.h"

#include <chrono>

#include "game/services/SignupUtils.h"
#include "game/state/PlayerStatic.h"
#include "game/util/TimeUtils.h"

AnalyticsManager::PlayerFacts GameAnalyticsFacts::Make() {
    AnalyticsManager::PlayerFacts facts;
    facts.signupDays = &SignupUtils::GetSignupDays;
    facts.todayRewardedVideos = &PlayerStatic::GetTodayWatchRewardADTime;
    facts.hoursSinceInstallPart = [] {
        const auto since =
            TimeUtils::GetTimeSub(TimeUtils::Now(), PlayerStatic::GetInstallGameDate());
        // Keeps the hours left over after whole days: 50 h 30 min counts as 50 hours, and 50 % 24
        // gives 2.
        return static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(since).count() % 24);
    };
    return facts;
}
