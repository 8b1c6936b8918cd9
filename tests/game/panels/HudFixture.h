// The HUD on the packaged templates over the small economy tables: a UI manager with the game's
// UI root, the per-frame driver, a task chain for world 2, and helpers that press widgets
// through the pointer stream and run frames of real time.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Framework/Asset/AssetManager.h"
#include "Framework/FrameworkComponents.h"
#include "Framework/UI/UIManager.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/input/Pointer.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/GameComponents.h"
#include "game/economy/BaseAreaModel.h"
#include "game/panels/MainPanel.h"
#include "game/panels/MainPanelCom.h"
#include "game/tasks/TaskModel.h"
#include "game/ui/RedPointHandler.h"
#include "tests/Framework/FrameworkFixture.h"
#include "tests/game/economy/EconomyFixture.h"

namespace hud_test {

// World 2's chain: 0 unlock area 3 (100 coins), 1 two orders (250), 2 salary of area 1 to 10
// (40), 3 six workers (60).
class HudFixture : public economy_test::EconomyFixture {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        FrameworkFixture::ResetAll();
        EconomyFixture::SetUp();
        RedPointHandler::Reset();
        engine::Screen::Set(450, 800);
        engine::RegisterEngineContentTypes();
        Kestrel::RegisterFrameworkComponents();
        RegisterGameComponents();
        SupportBehavior::inst();
        BuffMgr::Inst().Init();
        ui.Init();
        Mgr::uiMgr = &ui;
        DataStatic::player.taskModel = std::make_shared<TaskModel>(world().GetTaskInfo());
    }
    void TearDown() override {
        ui.ClearAll();
        Frames(1);
        Mgr::uiMgr = nullptr;
        engine::Tweens::KillAll();
        engine::EventSystem::Reset();
        engine::Pointer::Reset();
        engine::Time::SetTimeScale(1);
        RedPointHandler::Reset();
        EconomyFixture::TearDown();
        FrameworkFixture::ResetAll();
    }
    void PrepareTables(DataSources& data) override {
        AddTask(data, 0, 2, 1, "3", "100");
        AddTask(data, 1, 3, 2, "", "250");
        AddTask(data, 2, 1, 10, "1", "40");
        AddTask(data, 3, 4, 6, "", "60");
        for (int type = 1; type <= 4; ++type) {
            TaskTypeData* row = data.add_m_tasktypedata();
            row->set_id(type);
            row->set_info("Task type * #");
        }
    }

    MainPanel* OpenHud() {
        MainPanel* hud = ui.Add<MainPanel>(true);
        hud->Init(&world());
        Frames(1);
        return hud;
    }
    TaskModel& tasks() { return *DataStatic::player.taskModel; }
    void UnlockArea(int id) {
        BaseAreaModel* area = world().GetAreaModel(id);
        area->Advance();
        EvtDispatcher::Trigger(Events::OnAreaUnlock, {area});
    }
    // Frames of `dt` real seconds (the delta a headless run uses).
    static void Frames(int count, float dt = kFrame) { FrameworkFixture::Frames(count, dt); }
    static void Seconds(float real) { Frames(static_cast<int>(std::lround(real / kFrame))); }

    // The centre of the widget in screen pixels; fails the test when it is not shown.
    static glm::vec2 Point(engine::Component& widget) {
        EXPECT_TRUE(widget.sceneObject().activeInHierarchy()) << widget.sceneObject().name();
        auto* rect = widget.GetComponent<engine::RectTransform>();
        rect->LayoutPath();
        return rect->ScreenCenter();
    }
    static void Down(engine::Component& widget) {
        engine::Pointer::Feed({0, engine::PointerPhase::Down, Point(widget)});
        Frames(1);
    }
    static void Up(engine::Component& widget) {
        engine::Pointer::Feed({0, engine::PointerPhase::Up, Point(widget)});
        Frames(1);
    }
    static void Tap(engine::Component& widget) {
        Down(widget);
        Up(widget);
    }

    Kestrel::AssetManager assets{nullptr};
    Kestrel::UIManager ui{&assets, nullptr, Kestrel::eUIType::CanvasUI,
                          Kestrel::eUIMatchType::Dock};
};

}  // namespace hud_test
