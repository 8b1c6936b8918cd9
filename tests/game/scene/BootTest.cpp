// The boot road end to end with placeholder managers: one manager per frame in table order, the
// world scene behind the loading routine, the scene's Init and its once-a-second tick; the
// developer coin grant and the failures that stop the boot.
#include <algorithm>

#include "Framework/Asset/AssetManager.h"
#include "Framework/Save/SaveManager.h"
#include "Framework/Scene/SceneManager.h"
#include "Framework/UI/UIManager.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/input/Keyboard.h"
#include "game/economy/EconomyState.h"
#include "game/economy/WorldInfo.h"
#include "game/scene/BaseGameScene.h"
#include "game/scene/Boot.h"
#include "game/scene/LoadingPanel.h"
#include "game/scene/S0.h"
#include "game/scene/S2.h"
#include "game/services/GameServices.h"
#include "game/services/LocalSdks.h"
#include "game/state/DataStatic.h"
#include "game/tasks/TaskModel.h"
#include "tests/Framework/FrameworkFixture.h"
#include "tests/Framework/Save/SaveStoreFixture.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

// Records the frame of its Init; ready at once.
class PlaceholderMgr : public IMgr {
public:
    PlaceholderMgr(int slot, std::vector<std::pair<int, std::int64_t>>& inits)
        : slot(slot), inits(inits) {}
    void Init() override { inits.emplace_back(slot, engine::Time::frameCount()); }
    bool IsInited() override { return true; }
    bool CanSkip() override { return false; }
    void Dispose() override {}
    int slot;
    // A reference to one list that all the recording managers share, so its order is the order of
    // their Init calls across the registry. The list must outlive the managers.
    std::vector<std::pair<int, std::int64_t>>& inits;
};

// The UI manager in its table slot (8), recording its Init like the placeholders; it shows the
// loading panel.
class RecordingUIManager : public Kestrel::UIManager {
public:
    RecordingUIManager(Kestrel::AssetManager* assets,
                       std::vector<std::pair<int, std::int64_t>>& inits)
        : UIManager(assets, nullptr, Kestrel::eUIType::CanvasUI, Kestrel::eUIMatchType::Dock),
          inits(inits) {}
    void Init() override {
        inits.emplace_back(8, engine::Time::frameCount());
        // The base Init has to run as well, because this manager really shows the loading panel
        // during the boot.
        UIManager::Init();
    }
    std::vector<std::pair<int, std::int64_t>>& inits;
};

// The scene manager in its table slot (9), recording its Init like the placeholders.
class RecordingSceneManager : public Kestrel::SceneManager {
public:
    explicit RecordingSceneManager(std::vector<std::pair<int, std::int64_t>>& inits)
        : SceneManager(nullptr), inits(inits) {}
    // The base Init is not called: the boot only needs the call recorded here, and the manager is
    // reached through Mgr::sceneMgr.
    void Init() override { inits.emplace_back(9, engine::Time::frameCount()); }
    std::vector<std::pair<int, std::int64_t>>& inits;
};

// Puts back the static state that the boot leaves behind. Tests call it both before and after
// their body, so neither an earlier test nor this one can leak a running boot, an open panel,
// developer mode or a held key.
void ResetBoot() {
    FrameworkFixture::ResetAll();
    Boot::Reset();
    LoadingPanel::Reset();
    GameServices::Reset();
    BaseGameScene::SetDeveloperMode(false);
    engine::Keyboard::Reset();
}

// Runs the real boot against twelve recording managers. The economy tables and state are installed
// by hand before the boot, and TearDown takes them out again before the save store fixture closes.
class BootTest : public SaveStoreFixture {
protected:
    void SetUp() override {
        SaveStoreFixture::SetUp();
        ResetBoot();
        DataStatic::Reset();
        // The placeholder managers load no data file: the worlds are built from small tables.
        DicStatic::Init(economy_test::MakeTables());
        DataStatic::Install(std::make_shared<EconomyState>());
        engine::Paths::SetAssetsDir(SOLEMILL_SOURCE_DIR "/assets");
        engine::RegisterEngineContentTypes();
        // The registry calls this hook to fill itself. Slots are added in ascending order, 1 to
        // 12, and the order test relies on that. The lambda uses fixture members, so it must not
        // be called after the fixture is gone.
        Mgr::createManagers = [this](Mgr& registry) {
            for (int slot = 1; slot <= 12; ++slot) {
                if (slot == 8) {
                    auto ui = std::make_unique<RecordingUIManager>(&assets, inits);
                    // The plain pointer is taken before the move, since ui is null afterwards; the
                    // registry then owns the manager.
                    Mgr::uiMgr = ui.get();
                    registry.Add(std::move(ui));
                } else if (slot == 9) {
                    auto scenes = std::make_unique<RecordingSceneManager>(inits);
                    Mgr::sceneMgr = scenes.get();
                    registry.Add(std::move(scenes));
                } else {
                    registry.Add(std::make_unique<PlaceholderMgr>(slot, inits));
                }
            }
        };
        // Keeps the game time of each tick so that a test can check the spacing as well as the
        // number of ticks.
        EvtDispatcher::AddListener(Events::OnPassingSecond, [this](const EvtArgs& args) {
            EXPECT_TRUE(args.empty());
            ticks.push_back(engine::Time::time());
        });
    }
    void TearDown() override {
        ResetBoot();
        DataStatic::Reset();
        DataStatic::Install(nullptr);
        DicStatic::Reset();
        SaveStoreFixture::TearDown();
    }

    // Frames of 0.02 s until `done` holds, at most `limit`.
    template <class F>
    void RunUntil(F done, int limit = 1000) {
        // Reaching the limit is not reported here, so callers check the condition again
        // afterwards. The condition is tested before each frame, so nothing runs if it already
        // holds.
        for (int i = 0; i < limit && !done(); ++i) FrameworkFixture::Frames(1);
    }

    std::vector<std::pair<int, std::int64_t>> inits;
    std::vector<double> ticks;
    // Takes the Init records of readyLoads, which is not part of the boot table, so they cannot
    // mix with inits. It is declared before readyLoads, and readyLoads before assets, because each
    // is built with a reference or pointer to the one before.
    std::vector<std::pair<int, std::int64_t>> unrecorded;
    PlaceholderMgr readyLoads{0, unrecorded};
    Kestrel::AssetManager assets{&readyLoads};
};

TEST_F(BootTest, RunsTheRoadFromS0ToPlayInS2) {
    Boot::Start();
    EXPECT_EQ(Boot::CurrentSceneName(), "S0");
    EXPECT_EQ(engine::Time::targetFrameRate(), 120);

    std::int64_t readyFrame = -1;
    double readyTime = 0;
    Mgr::inst();  // the boot's registry exists once S0 starts
    RunUntil([&] { return DataStatic::IsInit; });
    ASSERT_TRUE(DataStatic::IsInit) << "the all-ready step loads the saved state";
    readyFrame = engine::Time::frameCount();
    readyTime = engine::Time::time();

    ASSERT_EQ(inits.size(), 12u);
    for (std::size_t i = 0; i < inits.size(); ++i) {
        EXPECT_EQ(inits[i].first, static_cast<int>(i) + 1) << "table order";
        // Each slot's frame is counted from the first one: if slot 1 starts in frame 5, slot 4 (i
        // = 3) must start in frame 8. Two managers in one frame, or a skipped frame, would fail
        // here.
        EXPECT_EQ(inits[i].second, inits[0].second + static_cast<std::int64_t>(i))
            << "one manager per frame";
    }
    EXPECT_EQ(readyFrame, inits.back().second + 1) << "all-ready runs in the frame after";
    EXPECT_TRUE(LoadingPanel::IsOpen());
    EXPECT_TRUE(GameServices::social().IsInitialized());
    EXPECT_TRUE(GameServices::attribution().IsStarted());
    EXPECT_TRUE(GameServices::adMediation().IsInitialized());
    EXPECT_TRUE(GameServices::analytics().IsInitialized());

    RunUntil([] { return Boot::IsInPlay(); });
    ASSERT_TRUE(Boot::IsInPlay());
    EXPECT_GE(engine::Time::time() - readyTime, 2.0) << "the loading panel stays 2 s";
    EXPECT_EQ(Boot::WorldId(), 2);
    EXPECT_EQ(Boot::CurrentSceneName(), "S2");
    EXPECT_EQ(engine::World::Get().FindObjectOfType<S0>(), nullptr);
    EXPECT_FALSE(LoadingPanel::IsOpen()) << "closed after the scene's Init";
    EXPECT_GT(LoadingPanel::progress(), 0.0f);
    EXPECT_TRUE(BuffMgr::Inst().allbuffs.empty());

    // Drops the ticks heard before this point, so that the count below covers exactly the next 250
    // frames of 0.02 s.
    ticks.clear();
    const double playStart = engine::Time::time();
    FrameworkFixture::Frames(250);  // 5 game seconds
    ASSERT_EQ(ticks.size(), 5u);
    // A tick can only fall on a frame, so a gap may be off by one frame of 0.02 s; the extra 0.001
    // absorbs rounding.
    for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i] - ticks[i - 1], 1.0, 0.021);
    // The first tick may take up to a full second plus a frame, depending on how much of the
    // second had already passed when play was noticed.
    EXPECT_LT(ticks.front() - playStart, 1.03);
    EXPECT_FALSE(engine::Application::failure().has_value());
}

TEST_F(BootTest, HidingTheGamePausesItAndShowingResumes) {
    Boot::Start();
    FrameworkFixture::Frames(2);
    engine::Application::NotifyVisibility(false);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    engine::Application::NotifyVisibility(true);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// A saved world id the game has no world for used to block every boot; the record is set aside
// like a damaged one and the player continues in world 2.
TEST_F(BootTest, ASavedWorldIdWithoutAWorldIsSetAsideAndPlayContinuesInWorldTwo) {
    DataStatic::playerInfo.InitDefault();
    DataStatic::playerInfo.currentWorldID = 7;
    // Saved before Boot::Start so that the boot reads this record from the store, as it would
    // after an earlier session.
    Kestrel::SaveManager::Save(DataStatic::playerInfo);
    Boot::Start();
    // Also stops on a failure, so that a stopped boot is reported with its own message at once
    // instead of after all 400 frames (8 s of game time).
    RunUntil([] { return Boot::IsInPlay() || engine::Application::failure().has_value(); }, 400);
    ASSERT_FALSE(engine::Application::failure().has_value()) << *engine::Application::failure();
    EXPECT_TRUE(Boot::IsInPlay());
    EXPECT_EQ(Boot::WorldId(), 2);
}

// A saved task progress that is no number used to throw through the world scene's start; it is
// repaired to 0 and saved, and the chain runs.
TEST_F(BootTest, ASavedTaskProgressThatIsNoNumberIsRepairedAndTheChainRuns) {
    auto tables = economy_test::MakeTables();
    // A single task for world 2 with id 0, the same id as the saved progress entry below, so the
    // boot has to match the two. The tables are installed again because the fixture's set lacks
    // this task.
    TaskData* task = tables->add_m_taskdata();
    task->set_worldid(2);
    task->set_id(0);
    task->set_tasktype(3);
    task->set_targetvalue(5);
    task->set_rewardnum("10");
    DicStatic::Init(tables);
    WorldInfo2 world;
    world.InitDefault();
    // The text "x" stands where the progress of task 0 should be a number.
    world.taskInfo.currentTasks = {{0, "x"}};
    Kestrel::SaveManager::Save(world);
    Boot::Start();
    RunUntil([] { return Boot::IsInPlay() || engine::Application::failure().has_value(); }, 400);
    ASSERT_FALSE(engine::Application::failure().has_value()) << *engine::Application::failure();
    ASSERT_TRUE(DataStatic::GetTaskModel());
    ASSERT_EQ(DataStatic::GetTaskModel()->tasks.size(), 1u);
    EXPECT_EQ(DataStatic::GetTaskModel()->tasks[0]->GetProgress(), 0);
    // Loaded again from the store, which shows that the repair was written back and not just
    // applied to the model in memory.
    EXPECT_EQ(Kestrel::SaveManager::Load<WorldInfo2>().taskInfo.currentTasks.at(0).progress, "0");
}

// Counted in floats, 100,000 s of 0.1 s frames gave thousands of ticks too many or too few.
TEST(BaseGameSceneTickTest, TheTickStaysExactOverDaysOfGameTime) {
    ResetBoot();
    long ticks = 0;
    EvtDispatcher::AddListener(Events::OnPassingSecond, [&](const EvtArgs&) { ++ticks; });
    auto* scene = engine::SceneObject::Create("S2")->AddComponent<S2>();
    // Called once: the frame time stays 0.1 s for every OnUpdate below, so a million updates make
    // 100,000 s without running the whole engine.
    engine::Time::BeginFrame(0.1f);
    for (int frame = 0; frame < 1'000'000; ++frame) scene->OnUpdate();
    // One tick fewer is accepted, because the last second may not be quite complete after the
    // final update; drift over the whole run is not.
    EXPECT_GE(ticks, 99'999);
    EXPECT_LE(ticks, 100'000);
    ResetBoot();
}

// A frame longer than a second does not send its ticks together: each OnUpdate sends at most one,
// and the rest wait for later updates.
TEST(BaseGameSceneTickTest, ALongFrameCatchesUpOneTickPerFrame) {
    ResetBoot();
    int ticks = 0;
    EvtDispatcher::AddListener(Events::OnPassingSecond, [&](const EvtArgs&) { ++ticks; });
    auto* scene = engine::SceneObject::Create("S2")->AddComponent<S2>();
    // Raises the frame time limit so that the 3.5 s frame counts in full.
    engine::Time::SetMaximumDeltaTime(10.0f);
    engine::Time::BeginFrame(3.5f);
    scene->OnUpdate();
    EXPECT_EQ(ticks, 1);
    // A frame of zero length adds no time, so the next two ticks can only come from the 2.5 s left
    // over from the long frame.
    engine::Time::BeginFrame(0.0f);
    scene->OnUpdate();
    scene->OnUpdate();
    EXPECT_EQ(ticks, 3);
    scene->OnUpdate();
    EXPECT_EQ(ticks, 3) << "3.5 s give three ticks; the fourth needs more than 4 s";
    ResetBoot();
}

class DeveloperCoinTest : public economy_test::EconomyFixture {
protected:
    // The economy is set up first and taken down last, so the world's coins exist for the whole
    // time the scene is used.
    void SetUp() override {
        EconomyFixture::SetUp();
        ResetBoot();
    }
    void TearDown() override {
        ResetBoot();
        EconomyFixture::TearDown();
    }
};

TEST_F(DeveloperCoinTest, SpaceGrantsCoinsOnlyInDeveloperMode) {
    auto* scene = engine::SceneObject::Create("S2")->AddComponent<S2>();
    const double before = world().Coin();
    engine::Keyboard::BeginFrame();
    // Pressed after the keyboard's BeginFrame, so the key counts as gone down in this frame. Both
    // updates that follow see the same press, and only developer mode differs between them.
    engine::Keyboard::Press(engine::Key::Space);
    scene->OnUpdate();
    EXPECT_EQ(world().Coin(), before) << "off by default";
    BaseGameScene::SetDeveloperMode(true);
    scene->OnUpdate();
    EXPECT_EQ(world().Coin(), before + BaseGameScene::DEV_COIN_GRANT);
    // Starts a new keyboard frame without releasing Space, so the key is still held but no longer
    // newly pressed, and no second grant follows.
    engine::Keyboard::BeginFrame();
    scene->OnUpdate();
    EXPECT_EQ(world().Coin(), before + BaseGameScene::DEV_COIN_GRANT)
        << "only the frame it went down";
}

}  // namespace
