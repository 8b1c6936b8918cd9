// A clean engine and framework for each test: world, clock, dispatcher, registry, driver.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/Buff/BuffMgr.h"
#include "Framework/Core/Mgr.h"
#include "Framework/Core/SupportBehavior.h"
#include "Framework/Events/EvtDispatcher.h"
#include "engine/content/SceneLoading.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

// Returns the engine and framework statics to their starting state before and after each test,
// steps the engine by whole frames and can collect error log lines. Derived fixtures that override
// SetUp or TearDown must still run these resets, by calling the base version or ResetAll.
class FrameworkFixture : public ::testing::Test {
public:
    static void ResetAll() {
        BuffMgr::Reset();
        Mgr::Reset();
        // Takes out the hook a test may have installed, so it cannot reach the next one.
        Mgr::createManagers = nullptr;
        EvtDispatcher::RemoveAllListener();
        engine::SceneLoading::Reset();
        engine::World::Reset();
        SupportBehavior::ResetForTests();
        engine::Application::Reset();
        engine::Time::Reset();
        engine::Engine::ResetClock();
    }

    // Runs `count` frames of `dt` real seconds each.
    static void Frames(int count, float dt = 0.02f) {
        for (int i = 0; i < count; ++i) engine::Engine::Tick(dt);
    }

protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override {
        ResetAll();
        // The capture lambda points at this fixture's errors, so it must go before the fixture
        // does. Clearing it after ResetAll keeps it active during the resets.
        engine::Log::SetCapture({});
    }

    void CaptureErrors() {
        engine::Log::SetCapture([this](bool error, const std::string& line) {
            if (error) errors.push_back(line);
        });
    }

    std::vector<std::string> errors;
};
