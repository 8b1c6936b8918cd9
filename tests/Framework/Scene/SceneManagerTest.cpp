// Tests of scene changes: progress split between scenes and cache, minimum time, failures.
#include <filesystem>
#include <fstream>
#include <memory>

#include "Framework/Asset/ICacheManager.h"
#include "Framework/Scene/SceneManager.h"
#include "engine/io/Paths.h"
#include "tests/Framework/FrameworkFixture.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A cache that reports loading for a fixed number of polls.
class FakeCache : public Kestrel::ICacheManager {
public:
    // Loads nothing and only keeps the request for the test to look at; a later call replaces it.
    void PreLoadAssetBundle(
        const std::map<Kestrel::eAssetType, std::vector<std::string>>& assets) override {
        requests = assets;
    }
    // Counts its own calls. With loadingPolls at 3 it returns true three times and then false; at
    // 0 the first call already says that loading is done.
    bool IsLoadingAsset() override { return polls++ < loadingPolls; }
    // Meant to be called after IsLoadingAsset, which has already raised polls. With loadingPolls
    // at 3 it gives 0, 1/3 and 2/3, never 1. It divides by loadingPolls, so it has no useful value
    // when that is 0.
    float GetLoadingProgress() override { return static_cast<float>(polls - 1) / loadingPolls; }
    std::shared_ptr<Kestrel::TemplateAsset> GetResource(const std::string&) override {
        return nullptr;
    }
    void UnLoadResource(const std::string&) override {}
    void UnLoadCurrentSceneRes() override {}

    int loadingPolls = 0;
    int polls = 0;
    std::map<Kestrel::eAssetType, std::vector<std::string>> requests;
};

class SceneManagerTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        tempDir = std::make_unique<TempDir>("scene-manager");
        dir = tempDir->path();
        fs::create_directories(dir / "Scenes");
        for (const char* name : {"Alpha", "Beta"}) {
            // Each scene file holds one object named after the scene, such as AlphaRoot, so a test
            // can find out from the world which scenes were loaded.
            std::ofstream(dir / "Scenes" / (std::string(name) + ".json"))
                << R"({"objects": [{"name": ")" << name << R"(Root"}]})";
        }
        engine::Paths::SetAssetsDir(dir);
    }
    void TearDown() override {
        engine::Paths::Reset();
        FrameworkFixture::TearDown();
        // The folder goes last, once the paths no longer point to it and the base fixture is down.
        tempDir.reset();
    }

    // Runs frames of 0.02 s until finishCb ran or `limit` frames passed.
    void RunUntilFinished(int limit = 500) {
        // The default limit of 500 frames is 10 s of engine time, so a change that never finishes
        // ends in a failed check and not in an endless loop.
        for (int i = 0; i < limit && !finishedAt; ++i) Frames(1);
    }

    Kestrel::SceneManager::ProgressCallback Record() {
        return [this](float p) { progress.push_back(p); };
    }
    Kestrel::SceneManager::FinishCallback Finish() {
        return [this] { finishedAt = engine::Time::time(); };
    }

    std::unique_ptr<TempDir> tempDir;
    fs::path dir;
    std::vector<float> progress;
    // Empty until the finish callback runs, so it serves both as the flag and as the time.
    std::optional<double> finishedAt;
};

TEST_F(SceneManagerTest, ASceneLoadedAtOnceStillWaitsTheMinimumTime) {
    FakeCache cache;
    Kestrel::SceneManager manager(&cache);
    const double start = engine::Time::time();
    manager.ChangeScene("Alpha", Record(), Finish(), 2.0f);
    EXPECT_TRUE(manager.IsLoadingScene());
    RunUntilFinished();
    ASSERT_TRUE(finishedAt.has_value());
    EXPECT_GE(*finishedAt - start, 2.0);
    // The 0.05 s of slack leaves room for two frames of 0.02 s past the minimum.
    EXPECT_LT(*finishedAt - start, 2.05);
    EXPECT_FALSE(manager.IsLoadingScene());
    EXPECT_NE(engine::World::Get().Find("AlphaRoot"), nullptr);
    EXPECT_EQ(cache.requests.size(), 3u) << "audio, template and UI lists in one request";
    // The cache reports no loading here, so progress never gets to its part, which starts at 0.7.
    for (float p : progress) EXPECT_LT(p, 0.7f);
}

TEST_F(SceneManagerTest, TwoScenesShareTheSceneSliceAndTheCacheFillsTheRest) {
    FakeCache cache;
    cache.loadingPolls = 3;
    Kestrel::SceneManager manager(&cache);
    // A minimum time of 0 leaves only the loading itself to set the length of the change.
    manager.ChangeScene(std::vector<std::string>{"Alpha", "Beta"}, Record(), Finish(), 0.0f);
    RunUntilFinished();
    ASSERT_TRUE(finishedAt.has_value());
    EXPECT_NE(engine::World::Get().Find("AlphaRoot"), nullptr);
    EXPECT_NE(engine::World::Get().Find("BetaRoot"), nullptr) << "the second scene is added";
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // The scenes own the range up to 0.7, so one of two finished scenes gives 0.7 / 2 = 0.35.
    EXPECT_NE(std::find(progress.begin(), progress.end(), 0.35f), progress.end())
        << "half the scene slice once the first of two scenes is done";
    EXPECT_NE(std::find(progress.begin(), progress.end(), 0.7f), progress.end())
        << "the cache starts at 0.7";
    // The fake's last progress is 2/3, so no report reaches 1; the finish callback marks the end.
    EXPECT_LT(progress.back(), 1.0f);
}

TEST_F(SceneManagerTest, AnUnknownOrMissingSceneStopsWithoutFinishing) {
    Kestrel::SceneManager manager(nullptr);
    CaptureErrors();
    std::vector<std::string> failures;
    Kestrel::SceneData data;
    data.sceneNames = {"Nowhere"};
    manager.ChangeScene(data, Record(), Finish(), 0.0f,
                        [&](const std::string& e) { failures.push_back(e); });
    // SceneData without any scene name has to fail through the callback too, not count as finished
    // at once.
    manager.ChangeScene(Kestrel::SceneData{}, Record(), Finish(), 0.0f,
                        [&](const std::string& e) { failures.push_back(e); });
    // Fifty frames give a wrongly started change the time to call the finish callback.
    RunUntilFinished(50);
    EXPECT_FALSE(finishedAt.has_value());
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("Nowhere"), std::string::npos);
    EXPECT_FALSE(manager.IsLoadingScene());
}

}  // namespace
