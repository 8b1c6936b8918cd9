// The game's rewarded video on the simulated adapter: the pause, the recorded watch, the
// analytics event and the ready notice.
#include "Framework/AD/SimulatedADHandler.h"
#include "Framework/Analytics/AnalyticsManager.h"
#include "Framework/Core/Mgr.h"
#include "Framework/Time/TimeScaleStatic.h"
#include "game/services/GameADManager.h"
#include "game/services/GameServices.h"
#include "game/state/PlayerStatic.h"
#include "tests/Framework/FrameworkFixture.h"
#include "tests/Framework/Save/SaveStoreFixture.h"

namespace {

// Follows one rewarded video on the simulated adapter, from loading to the reward. Game time stops
// while the video plays; afterwards the reward callback, the analytics event and today's watch
// count have each registered once. The analytics backend here just stores event names, and the
// fixture publishes its manager through Mgr before the test sets up the ads.
struct Recording : BaseAnalytics {
    std::vector<std::string> seen;
    void Event(const std::string& s1, const std::string&) override { seen.push_back(s1); }
};

class GameADManagerTest : public SaveStoreFixture {
protected:
    void SetUp() override {
        SaveStoreFixture::SetUp();
        FrameworkFixture::ResetAll();
        auto backend = std::make_unique<Recording>();
        // The analytics manager takes ownership in the next step, so a plain pointer is kept for
        // reading the events later.
        recording = backend.get();
        analytics.AddBackend(std::move(backend));
        Mgr::analyMgr = &analytics;
    }
    void TearDown() override {
        GameServices::Reset();
        FrameworkFixture::ResetAll();
        SaveStoreFixture::TearDown();
    }
    AnalyticsManager analytics;
    Recording* recording = nullptr;
};

}  // namespace

TEST_F(GameADManagerTest, AGrantedRewardIsRecordedAndReportedAndTheGameRunsAgainAfter) {
    EXPECT_FALSE(GameServices::HasAdAdapter());
    Kestrel::SimulatedAdConfig config;
    config.loadSeconds = 0;
    config.showSeconds = 1;
    GameServices::UseSimulatedAds(config);
    ASSERT_TRUE(GameServices::HasAdAdapter());
    GameADManager& ads = *GameServices::ads();
    FrameworkFixture::Frames(2);
    ASSERT_TRUE(ads.IsRewardADReady());

    std::vector<bool> readyNotices;
    EvtDispatcher::AddListener(Events::OnRewardVideoReady, [&](const EvtArgs& args) {
        readyNotices.push_back(args.at(0).Bool());
    });
    TimeScaleStatic::inst()->SetGameTimeScale(3);  // held speed-up
    std::vector<bool> rewards;
    ads.ShowRewardAD("DoubleCoins", [&](bool ok) { rewards.push_back(ok); });
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Starting the video uses up the loaded one, so listeners hear at once that none is ready.
    EXPECT_EQ(readyNotices, std::vector<bool>{false});
    // The 60 frames of 0.02 s outlast the 1 s video by 0.2 s. Without the pause game time would
    // advance 1.2 s, well over the 0.3 allowed below.
    const double before = engine::Time::time();
    FrameworkFixture::Frames(60);
    EXPECT_EQ(rewards, std::vector<bool>{true});
    EXPECT_EQ(recording->seen, std::vector<std::string>{"DoubleCoins"});
    EXPECT_EQ(PlayerStatic::GetTodayWatchRewardADTime(), 1);
    // The speed of 3 set before the video does not come back: both scales end at 1.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(TimeScaleStatic::inst()->GetGameTimeScale(), 1.0f);
    // Game time stood still while the video played.
    EXPECT_LT(engine::Time::time() - before, 0.3);
}
