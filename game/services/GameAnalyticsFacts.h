// The player facts the analytics manager puts into its events, read from the player record.
#pragma once

#include "Framework/Analytics/AnalyticsManager.h"

class GameAnalyticsFacts {
public:
    static AnalyticsManager::PlayerFacts Make();
};
