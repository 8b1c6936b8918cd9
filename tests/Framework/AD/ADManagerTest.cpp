// The ad layer's flows on the simulated adapter: loading with back-off, showing, rewards.
#include <gtest/gtest.h>

#include "Framework/AD/ADManager.h"
#include "Framework/AD/SimulatedADHandler.h"
#include "tests/Framework/FrameworkFixture.h"

namespace {

// Runs an ad manager against a simulated adapter, with Frames moving the clock, so that loads,
// shows, pauses and retries fall at known moments. A test passes its config to Adapter, which
// makes the handler, and then creates the manager on that handler, through Start or by hand. The
// unit lists are filled before Init. Adapter has to run before the manager is created, because the
// manager takes the raw handler pointer. Outcomes are read from callbacks that write to local
// vectors and counters, and from the engine's time scale, which is 0 while a full-screen ad is up.
class ADManagerTest : public FrameworkFixture {
protected:
    Kestrel::SimulatedADHandler& Adapter(Kestrel::SimulatedAdConfig config) {
        auto* host = engine::SceneObject::Create("ads");
        handler = host->AddComponent<Kestrel::SimulatedADHandler>();
        handler->Configure(std::move(config));
        return *handler;
    }
    void Start() {
        manager = std::make_unique<Kestrel::ADManager>(handler);
        manager->rewardVideos = {"video"};
        manager->interstitials = {"inter"};
        manager->banners = {"banner"};
        manager->Init();
    }
    void TearDown() override {
        // The manager was built on a raw pointer to a component in the scene, so it is released
        // before the base teardown runs.
        manager.reset();
        FrameworkFixture::TearDown();
    }

    Kestrel::SimulatedADHandler* handler = nullptr;
    std::unique_ptr<Kestrel::ADManager> manager;
};

}  // namespace

TEST_F(ADManagerTest, ARewardedVideoPausesTheGameAndGrantsOneRewardPerShow) {
    Kestrel::SimulatedAdConfig config;
    config.loadSeconds = 0.1f;
    config.showSeconds = 1.0f;
    config.reward = Kestrel::SimulatedAdConfig::Reward::GrantTwice;
    Adapter(config);
    std::vector<bool> readyEvents;
    EvtDispatcher::AddListener(Events::OnRewardVideoReady, [&](const EvtArgs& args) {
        readyEvents.push_back(args.at(0).Bool());
    });
    Start();
    EXPECT_TRUE(manager->isSDKInited);
    EXPECT_FALSE(manager->IsRewardADReady("video"));
    // Ten frames of 0.02 s make 0.2 s, past the 0.1 s load time.
    Frames(10);
    ASSERT_TRUE(manager->IsRewardADReady("video"));
    EXPECT_EQ(readyEvents, std::vector<bool>{true});

    std::vector<bool> rewards;
    int closes = 0;
    manager->ShowRewardVideoAD(
        "video", [&](bool ok) { rewards.push_back(ok); }, [&] { ++closes; });
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Frames(100);                                  // two real seconds: the video ends and closes
    EXPECT_EQ(rewards, std::vector<bool>{true});  // the second grant of the same show is dropped
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // The video, the interstitial, and the next video asked for on close.
    EXPECT_EQ(handler->loadRequests(), 3);

    // Withheld: the close still answers once, with false.
    handler->Configure([] {
        Kestrel::SimulatedAdConfig withheld;
        withheld.loadSeconds = 0;
        withheld.reward = Kestrel::SimulatedAdConfig::Reward::Withhold;
        return withheld;
    }());
    Frames(5);
    // Only rewards is emptied. closes keeps its 1 from the first show, so the 2 expected below
    // means one more close.
    rewards.clear();
    manager->ShowRewardVideoAD(
        "video", [&](bool ok) { rewards.push_back(ok); }, [&] { ++closes; });
    Frames(150);
    EXPECT_EQ(rewards, std::vector<bool>{false});
    EXPECT_EQ(closes, 2);
}

TEST_F(ADManagerTest, FailedLoadsRetryAfterTwoFourEightUpToSixtyFourSeconds) {
    Kestrel::SimulatedAdConfig config;
    config.loadSeconds = 0;
    // Eight failures and one success, so the ninth load ends the series.
    config.scriptedLoads = {false, false, false, false, false, false, false, false, true};
    Adapter(config);
    manager = std::make_unique<Kestrel::ADManager>(handler);
    // Only one unit is set up, so the adapter's load times belong to a single retry series and the
    // gaps between neighbours are the delays.
    manager->rewardVideos = {"video"};
    manager->Init();
    // 2+4+8+16+32+64+64+64 = 254 game seconds until the ninth load.
    Frames(13500, 0.02f);
    const auto& times = handler->loadTimes();
    ASSERT_EQ(times.size(), 9u);
    const double expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_NEAR(times[i] - times[i - 1], expected[i - 1], 0.1) << "retry " << i;
    }
    EXPECT_TRUE(manager->IsRewardADReady("video"));
    // A successful load sets the attempt count back to 0, so the next failure would start again
    // from the short delay.
    EXPECT_EQ(manager->GetVideoUnit("video").retryAttempt, 0);
}

TEST_F(ADManagerTest, NothingReadyAnswersAtOnceAndUnknownIdsAndAnUnreadySdkAreErrors) {
    Kestrel::SimulatedAdConfig config;
    config.fillRate = 0;
    Adapter(config);
    CaptureErrors();
    manager = std::make_unique<Kestrel::ADManager>(handler);
    manager->rewardVideos = {"video"};
    manager->interstitials = {"inter"};
    std::vector<bool> rewards;
    int closes = 0;
    // Before the SDK is ready.
    manager->ShowRewardVideoAD(
        "video", [&](bool ok) { rewards.push_back(ok); }, [&] { ++closes; });
    EXPECT_EQ(rewards, std::vector<bool>{false});
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(errors, std::vector<std::string>{"SDK not ready!-ShowRewardVideoAD()"});
    // The two kinds differ here: a rewarded show logs an error and answers false, while an
    // interstitial show throws.
    EXPECT_THROW(manager->ShowInterstitialAD("inter"), std::logic_error);

    manager->Init();
    // No frame runs between this call and the checks, so the answer has to come from inside the
    // call, and the game must not be left paused.
    manager->ShowRewardVideoAD(
        "video", [&](bool ok) { rewards.push_back(ok); }, [&] { ++closes; });
    EXPECT_EQ(rewards, (std::vector<bool>{false, false}));
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    try {
        manager->GetVideoUnit("other");
        // Reached only if nothing was thrown; without it the test would pass silently.
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "No Such Unit Id:other");
    }
}

TEST_F(ADManagerTest, InterstitialsPauseWhileShownAndBannersFollowShowAndClose) {
    Kestrel::SimulatedAdConfig config;
    config.loadSeconds = 0;
    config.showSeconds = 0.5f;
    Adapter(config);
    Start();
    Frames(2);
    ASSERT_TRUE(manager->IsInterstitialADReady("inter"));
    // Moves game time on by a second, so lastADTime is compared with a clock well past zero.
    Frames(50, 0.02f);
    manager->ShowInterstitialAD("inter");
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_NEAR(manager->lastADTime, engine::Time::time(), 1e-6);
    // 30 frames of 0.02 s are 0.6 s, just over the 0.5 s show. They count although the time scale
    // is 0, so the ad runs on real time.
    Frames(30);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    Frames(2);
    EXPECT_TRUE(manager->IsInterstitialADReady("inter"));  // preloaded again on close

    manager->ShowBannerAD("banner", Kestrel::eBannerADPosition::Bottom);
    EXPECT_TRUE(handler->IsBannerShown("banner"));
    manager->CloseBannerAD("banner");
    EXPECT_FALSE(handler->IsBannerShown("banner"));
}
