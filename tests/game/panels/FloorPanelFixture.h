// The world-2 floor with the real UI root, panel templates and English texts, driven by input
// scripts as a player's finger would: taps on floor points and on widgets by path. Saved records
// (the badges' list) go to a store of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Framework/Asset/AssetManager.h"
#include "Framework/Core/Mgr.h"
#include "Framework/FrameworkComponents.h"
#include "Framework/Localization/LocalizationManager.h"
#include "Framework/UI/UIManager.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Pointer.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScriptedInput.h"
#include "game/economy/WorldModel.h"
#include "game/floor/StandaloneFloor.h"
#include "game/ui/RedPointHandler.h"
#include "game/util/RandomUtils.h"
#include "tests/Framework/Save/SaveStoreFixture.h"

namespace panel_test {

class FloorPanelFixture : public SaveStoreFixture {
protected:
    void SetUp() override {
        SaveStoreFixture::SetUp();
        RedPointHandler::Reset();
        RandomUtils::Seed(7);
        engine::Screen::Set(450, 800);
        // Texts in English, from the shipped tables.
        loc.InitDefault();
        loc.ChooseLanguage(Kestrel::SystemLanguage::English);
        Mgr::localizationMgr = &loc;
        StartFloor(nlohmann::json::object());
    }
    void TearDown() override {
        engine::ScriptedInput::Stop();
        Mgr::uiMgr = nullptr;
        Mgr::localizationMgr = nullptr;
        ui.reset();
        floor.reset();
        engine::EventSystem::Reset();
        engine::Application::Reset();
        RedPointHandler::Reset();
        SaveStoreFixture::TearDown();
    }
    // A floor from a world-2 record (merged over the new game's defaults) and a fresh UI root.
    void StartFloor(const nlohmann::json& record) {
        Mgr::uiMgr = nullptr;
        ui.reset();
        floor.reset();
        engine::EventSystem::Reset();
        floor = std::make_unique<StandaloneFloor>(record);
        Kestrel::RegisterFrameworkComponents();
        ui = std::make_unique<Kestrel::UIManager>(&assets, nullptr, Kestrel::eUIType::CanvasUI,
                                                  Kestrel::eUIMatchType::Dock);
        ui->Init();
        Mgr::uiMgr = ui.get();
        floor->Step();
    }
    // Plays `script` (times in seconds from now) to its end, then lets a few frames settle.
    void Play(const std::string& script) {
        // Script times are game seconds since the start of the run; tests write them from now.
        auto actions = engine::ParseInputScript("screen 450 800\n" + script, "test script");
        for (auto& a : actions) a.time += engine::Time::time();
        engine::ScriptedInput::Play(std::move(actions), "test script");
        for (int i = 0; i < 6000 && !engine::ScriptedInput::finished(); ++i) floor->Step();
        ASSERT_TRUE(engine::ScriptedInput::finished()) << "the script never ended";
        for (int i = 0; i < 3; ++i) floor->Step();
        ASSERT_FALSE(engine::Application::failure()) << *engine::Application::failure();
    }
    WorldModel& model() { return floor->model(); }

    Kestrel::AssetManager assets{nullptr};
    Kestrel::LocalizationManager loc{&assets, 1};
    std::unique_ptr<StandaloneFloor> floor;
    std::unique_ptr<Kestrel::UIManager> ui;
};

}  // namespace panel_test
