// The root component of a world scene.
#include "game/scene/BaseGameScene.h"

#include "Framework/Buff/BuffMgr.h"
#include "Framework/Core/Mgr.h"
#include "Framework/Core/SupportBehavior.h"
#include "Framework/Events/EvtDispatcher.h"
#include "Framework/UI/UIManager.h"
#include "engine/core/Time.h"
#include "engine/input/Keyboard.h"
#include "game/economy/WorldModel.h"
#include "game/floor/BaseWorld.h"
#include "game/panels/MainPanel.h"
#include "game/panels/ProductionAreaPanel.h"
#include "game/state/DataStatic.h"
#include "game/state/OfflineTimeCounter.h"

bool BaseGameScene::developerMode = false;

void BaseGameScene::Init() {
    OfflineTimeCounter::Init();
    BuffMgr::Inst().Init();
    if (SupportBehavior* driver = SupportBehavior::inst(); driver && !registered_) {
        driver->m_onUpdate.Add(engine::Bind(this, &BaseGameScene::Tick));
        registered_ = true;
    }
    // A boot that built no world models (placeholder managers) has no floor to bind.
    if (BaseWorld* world = BaseWorld::Inst(); world && !DataStatic::worldModels.empty()) {
        world->Init(DataStatic::CurrentWorld());
    }
    DataStatic::InitTaskModel();
    // The HUD comes last: it shows the world's coins and the first task of the chain.
    if (Mgr::uiMgr && !DataStatic::worldModels.empty()) {
        if (MainPanel* hud = Mgr::uiMgr->Add<MainPanel>(true))
            hud->Init(&DataStatic::CurrentWorld());
    }
}

void BaseGameScene::OnUpdate() {
    currentSec += engine::Time::deltaTime();
    if (currentSec > lastReportSec + 1) {
        lastReportSec += 1;
        EvtDispatcher::Trigger(Events::OnPassingSecond);
    }
    if (developerMode && engine::Keyboard::GetKeyDown(engine::Key::Space)) {
        DataStatic::CurrentWorld().SetCoin(DEV_COIN_GRANT);
    }
    // The compact plantation panel, which the game itself never opens.
    if (developerMode && engine::Keyboard::GetKeyDown(engine::Key::P) && Mgr::uiMgr) {
        if (auto* panel = Mgr::uiMgr->Add<ProductionAreaPanel>())
            panel->Init(&DataStatic::CurrentWorld());
    }
}

void BaseGameScene::OnDestroy() {
    if (registered_ && SupportBehavior::Exists()) {
        SupportBehavior::inst()->m_onUpdate.Remove(engine::Bind(this, &BaseGameScene::Tick));
    }
    registered_ = false;
}
