// Tests of the game's scene change: the loading panel around the caller's callback.
#include "Framework/Asset/AssetManager.h"
#include "Framework/FrameworkComponents.h"
#include "Framework/Scene/SceneManager.h"
#include "Framework/UI/UIManager.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/io/Paths.h"
#include "game/GameComponents.h"
#include "game/scene/LoadingPanel.h"
#include "game/scene/SceneStatic.h"
#include "tests/Framework/FrameworkFixture.h"

namespace {

// Checks that a scene change opens the loading panel at once, runs the caller's callback while the
// panel is still open, and closes it in the same step, no sooner than the minimum loading time.
// The fixture registers the component and content types, starts a real UI manager and publishes it
// and the scene manager through Mgr's static pointers.
class SceneStaticTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        LoadingPanel::Reset();
        RegisterGameComponents();
        engine::Paths::SetAssetsDir(SOLEMILL_SOURCE_DIR "/assets");
        Mgr::sceneMgr = &scenes;
        engine::RegisterEngineContentTypes();
        Kestrel::RegisterFrameworkComponents();
        ui.Init();
        Mgr::uiMgr = &ui;
    }
    void TearDown() override {
        // Both managers are members of this fixture, so the static pointers would dangle once it
        // is destroyed.
        Mgr::sceneMgr = nullptr;
        Mgr::uiMgr = nullptr;
        LoadingPanel::Reset();
        engine::Paths::Reset();
        FrameworkFixture::TearDown();
    }
    Kestrel::SceneManager scenes{nullptr};
    // Declared before ui, which is built with its address.
    Kestrel::AssetManager assets{nullptr};
    Kestrel::UIManager ui{&assets, nullptr, Kestrel::eUIType::CanvasUI,
                          Kestrel::eUIMatchType::Dock};
};

TEST_F(SceneStaticTest, TheCallbackRunsBehindTheOpenPanelWhichClosesInTheSameStep) {
    std::vector<bool> openDuringCallback;
    std::int64_t callbackStep = -1;
    SceneStatic::ChangeTo("S3", [&] {
        openDuringCallback.push_back(LoadingPanel::IsOpen());
        callbackStep = engine::Time::fixedStepCount();
    });
    EXPECT_TRUE(LoadingPanel::IsOpen());
    // Stops after the frame in which the callback ran (-1 means not yet), so the closed panel is
    // checked before any further frame could close it.
    for (int i = 0; i < 200 && callbackStep < 0; ++i) Frames(1);
    ASSERT_EQ(openDuringCallback, std::vector<bool>{true});
    EXPECT_FALSE(LoadingPanel::IsOpen()) << "closed right after the callback, in its step";
    EXPECT_GE(engine::Time::time(), SceneStatic::MIN_LOADING_SEC);
}

}  // namespace
