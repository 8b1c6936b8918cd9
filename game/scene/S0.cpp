// The boot scene's component.
#include "game/scene/S0.h"

#include "Framework/Analytics/AnalyticsManager.h"
#include "Framework/Core/Mgr.h"
#include "engine/core/Time.h"
#include "game/data/StaticDataCheck.h"
#include "game/scene/Boot.h"
#include "game/services/GameAnalyticsFacts.h"
#include "game/services/GameServices.h"

void S0::Awake() {
    engine::Time::SetTargetFrameRate(TARGET_FRAME_RATE);
}

void S0::Start() {
    // The all-ready step outlives this component (the world scene replaces the boot scene), so it
    // is a free function rather than a member.
    Mgr::inst().SetStaticDataCheck(&StaticDataCheck::CheckDataFile);
    Mgr::inst().Init(&Boot::OnManagersReady);
    if (Mgr::analyMgr) Mgr::analyMgr->SetPlayerFacts(GameAnalyticsFacts::Make());
    GameServices::StartAll();
}
