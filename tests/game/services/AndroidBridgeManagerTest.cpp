// The install-referrer bridge answers through its plugin a frame later: the setting's value, an
// empty referrer when none is set, and an unknown callback name is logged and changes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Settings.h"
#include "game/services/AndroidBridgeManager.h"

namespace {

// Checks that a referrer request is not answered inside the call but in the next engine tick, and
// once only, setting the flag and the text and telling the listeners. The value comes from an
// environment variable, which the fixture clears before and after each test so that one set on the
// machine cannot change the result. A message with an unknown name goes straight to the bridge and
// must leave it unchanged.
class AndroidBridgeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        ::unsetenv(LocalBridgePlugin::kReferrerSetting);
        engine::Settings::Reload();
    }
    void TearDown() override {
        ::unsetenv(LocalBridgePlugin::kReferrerSetting);
        engine::Settings::Reload();
        // The capture lambda refers to a list local to the test body, which is already gone when
        // TearDown runs, so it must not stay installed.
        engine::Log::SetCapture(nullptr);
        engine::World::Reset();
    }
};

}  // namespace

TEST_F(AndroidBridgeManagerTest, TheReferrerArrivesOnALaterFrameFromTheSettingOrEmpty) {
    struct Case {
        const char* setting;  // null: not set
        std::string expected;
    };
    for (const Case& c : {Case{"utm_source=page&utm_medium=qr", "utm_source=page&utm_medium=qr"},
                          Case{nullptr, ""}}) {
        // Each case needs a new world: a bridge kept from the first case would already have its
        // referrer, and the check before the tick would fail.
        engine::World::Reset();
        if (c.setting)
            ::setenv(LocalBridgePlugin::kReferrerSetting, c.setting, 1);
        else
            ::unsetenv(LocalBridgePlugin::kReferrerSetting);
        auto* bridge = AndroidBridgeManager::inst();
        std::vector<std::string> heard;
        bridge->onInstallReferrer.emplace_back([&](const std::string& r) { heard.push_back(r); });
        bridge->RequestInstallReferrer();
        EXPECT_FALSE(bridge->hasInstallReferrer) << "the plugin answers later, not in the call";
        engine::Engine::Tick(0.02f);
        EXPECT_TRUE(bridge->hasInstallReferrer);
        EXPECT_EQ(bridge->installReferrer, c.expected);
        EXPECT_EQ(heard, std::vector<std::string>{c.expected});
        // A further tick without a new request must not notify the listener again.
        engine::Engine::Tick(0.02f);
        EXPECT_EQ(heard.size(), 1u) << "one answer per request";
    }
}

TEST_F(AndroidBridgeManagerTest, AnUnknownCallbackIsLoggedAndIgnored) {
    std::vector<std::string> errors;
    engine::Log::SetCapture([&](bool error, const std::string& line) {
        if (error) errors.push_back(line);
    });
    auto* bridge = AndroidBridgeManager::inst();
    bridge->OnPluginMessage("OnSomethingElse", "x");
    EXPECT_FALSE(bridge->hasInstallReferrer);
    // Exactly one error line is expected, and it has to name the callback so that the log shows
    // what was not recognised.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("OnSomethingElse"), std::string::npos);
}
