// Asset paths, packaged resources by kind and name, persistent-data reads and the package cache.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "Framework/Asset/AssetManager.h"
#include "Framework/Asset/CacheManager.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/AsyncFileRead.h"
#include "engine/io/Paths.h"
#include "tests/support/TempDir.h"

using namespace Kestrel;

namespace {

// Checks the route from an asset kind and name to loaded content, on real files in a temporary
// directory tree. AssetManager takes its readiness from the load manager, played here by
// ReadyFlag, and CacheManager takes its own from AssetManager. Packaged resources load inside the
// call, while reads of persistent data finish in later frames, so those tests start a read and
// then call Pump until it is done. Error lines from the log are collected in the fixture, because
// a broken package is reported there and not thrown.
class ReadyFlag : public IMgr {
public:
    void Init() override {}
    bool IsInited() override { return ready; }
    bool CanSkip() override { return true; }
    void Dispose() override {}
    bool ready = false;
};

TEST(PathUtils, ResourcePathsAndFileNames) {
    EXPECT_EQ(PathUtils::GetResourceResourcePath(eAssetType::Localization, "en"),
              "Localization/en");
    EXPECT_EQ(PathUtils::GetResourceResourcePath(eAssetType::UI, "mainpanel.json"), "UI/mainpanel");
    // The dot in the folder name must not be taken for the start of an extension, or the path
    // would be cut to UI/v1.
    EXPECT_EQ(PathUtils::GetResourceResourcePath(eAssetType::UI, "v1.2/mainpanel"),
              "UI/v1.2/mainpanel");
    EXPECT_EQ(PathUtils::GetResourceResourcePath(eAssetType::UI, "v1.2/mainpanel.json"),
              "UI/v1.2/mainpanel");
    // Templates by kind are the files the engine instantiates by name.
    EXPECT_EQ(PathUtils::GetResourceResourcePath(eAssetType::Template, "Rubber"),
              std::string(engine::ContentLoader::kTemplateFolder) + "/Rubber");
    // Looks in the source tree, not in a temporary directory, so moving the real template away
    // from the folder the paths name fails here.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(SOLEMILL_SOURCE_DIR) /
                                                 "assets" / "Templates" / "Rubber.json"));
    EXPECT_EQ(PathUtils::GetFileName("a/b/files.txt"), "files.txt");
    EXPECT_EQ(PathUtils::GetFileName("plain"), "plain");
    EXPECT_EQ(AssetTypeName(eAssetType::AssetBundle), "AssetBundle");
}

class AssetManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        // Held in an optional so that the directory is made here and removed at a chosen point in
        // TearDown.
        temp.emplace("asset");
        root = temp->path();
        std::filesystem::create_directories(root / "assets" / "Localization");
        std::filesystem::create_directories(root / "assets" / "UI");
        std::filesystem::create_directories(root / "data" / "AssetBundle");
        engine::Paths::SetAssetsDir(root / "assets");
        engine::Paths::SetPersistentDataDir(root / "data");
        engine::Log::SetCapture([this](bool error, const std::string& line) {
            if (error) errors.push_back(line);
        });
    }
    void TearDown() override {
        // The capture holds a pointer to this fixture, so it is taken out before the fixture goes
        // away.
        engine::Log::SetCapture({});
        engine::World::Reset();
        engine::Paths::Reset();
        // Removed last, once the engine's paths no longer point into it.
        temp.reset();
    }
    void Write(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file) << text;
    }
    // Ticks the engine until the condition holds, at most 500 times. The real sleep gives file
    // reads time to finish, which game time alone would not. It gives up without failing the test,
    // so callers check the condition again afterwards.
    void Pump(const std::function<bool()>& until) {
        for (int i = 0; i < 500 && !until(); ++i) {
            engine::Engine::Tick(0.01f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    std::optional<TempDir> temp;
    std::filesystem::path root;
    std::vector<std::string> errors;
    // Starts as not ready, and only the readiness test changes that; the other tests show that
    // loading does not wait for it.
    ReadyFlag load;
};

TEST_F(AssetManagerTest, ReadyOnlyWithTheLoadManagerAndNeverSkipped) {
    AssetManager assets(&load);
    CacheManager cache(&assets);
    EXPECT_FALSE(assets.IsInited());
    EXPECT_FALSE(cache.IsInited());
    load.ready = true;
    EXPECT_TRUE(assets.IsInited());
    EXPECT_TRUE(cache.IsInited());
    EXPECT_FALSE(assets.CanSkip());
    EXPECT_FALSE(cache.CanSkip());
    // load.ready is still true here, so it is Dispose itself that ends the readiness.
    assets.Dispose();
    EXPECT_FALSE(assets.IsInited());
}

TEST_F(AssetManagerTest, TypedResourcesLoadOnceAndMissingOnesAreNothing) {
    Write(root / "assets" / "Localization" / "en.txt", "hello=Hello");
    Write(root / "assets" / "UI" / "mainpanel.json", R"({"name": "MainPanel"})");
    Write(root / "assets" / "UI" / "broken.json", "{nope");
    AssetManager assets(&load);
    auto text = assets.LoadFromResource<TextAsset>(eAssetType::Localization, "en");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "hello=Hello");
    // The same pointer comes back, so the second request is served from memory and not from the
    // file.
    EXPECT_EQ(assets.LoadFromResource<TextAsset>(eAssetType::Localization, "en"), text);
    EXPECT_TRUE(assets.IsExsit<TemplateAsset>(eAssetType::UI, "mainpanel"));
    EXPECT_FALSE(assets.IsExsit<TemplateAsset>(eAssetType::UI, "shop"));
    // A missing file is a normal outcome and gives null, whereas a file that is there but cannot
    // be parsed throws, with its name in the message.
    EXPECT_EQ(assets.LoadFromResource<TemplateAsset>(eAssetType::UI, "shop"), nullptr);
    auto panel = assets.LoadFromResource<TemplateAsset>(eAssetType::UI, "mainpanel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Instantiate()->name(), "MainPanel");
    try {
        assets.LoadFromResource<TemplateAsset>(eAssetType::UI, "broken");
        FAIL() << "a broken template loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("broken.json"), std::string::npos);
    }
}

TEST_F(AssetManagerTest, OneFileReadAsTextAndAsTemplateGivesEachItsOwnType) {
    Write(root / "assets" / "UI" / "mainpanel.json", R"({"name": "MainPanel"})");
    AssetManager assets(&load);
    auto text = assets.LoadFromResource<TextAsset>(eAssetType::UI, "mainpanel");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, R"({"name": "MainPanel"})");
    auto panel = assets.LoadFromResource<TemplateAsset>(eAssetType::UI, "mainpanel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->description.value("name", ""), "MainPanel");
    // Asked for again after the template load, the text is still the same object, so neither type
    // replaces the other although both come from one file.
    EXPECT_EQ(assets.LoadFromResource<TextAsset>(eAssetType::UI, "mainpanel"), text);
}

TEST_F(AssetManagerTest, PersistentReadsArriveInALaterFrame) {
    // The requests below give bare file names; they are looked up in this Text folder.
    std::filesystem::create_directories(root / "data" / "Text");
    Write(root / "data" / "Text" / "notes.txt", "kept");
    AssetManager assets(&load);
    std::optional<std::pair<bool, std::string>> got, missing;
    assets.LoadTxtFromSD("notes.txt", [&](bool ok, const std::string& t) { got = {ok, t}; });
    assets.LoadTxtFromSD("absent.txt", [&](bool ok, const std::string& t) { missing = {ok, t}; });
    // No frame has run yet, so the callback must not have been called from inside LoadTxtFromSD.
    EXPECT_FALSE(got);
    Pump([&] { return got && missing; });
    // Pump may have given up, and reading an empty optional below would be undefined.
    ASSERT_TRUE(got && missing);
    EXPECT_EQ(*got, std::make_pair(true, std::string("kept")));
    EXPECT_FALSE(missing->first);
}

TEST_F(AssetManagerTest, CacheLoadsPackagesOneByOneAndSkipsBrokenOnes) {
    Write(root / "data" / "AssetBundle" / "floor.ab", R"({"Tree": {"name": "Tree"}})");
    Write(root / "data" / "AssetBundle" / "bad.ab", "[1, 2");
    AssetManager assets(&load);
    CacheManager cache(&assets);
    EXPECT_FALSE(cache.IsLoadingAsset());
    // With nothing requested the progress is 1, not 0, so a progress bar does not wait on an idle
    // cache.
    EXPECT_EQ(cache.GetLoadingProgress(), 1.0f);
    // One good package, one with cut-off JSON and one without a file: the two failures must not
    // stop the queue.
    cache.PreLoadAssetBundle(
        {{eAssetType::Template, {"floor", "bad"}}, {eAssetType::Audio, {"gone"}}});
    EXPECT_TRUE(cache.IsLoadingAsset());
    // Three packages were asked for but one read is under way; the next starts only when this one
    // has ended.
    EXPECT_EQ(assets.PendingReads(), 1u);
    Pump([&] { return !cache.IsLoadingAsset(); });
    EXPECT_FALSE(cache.IsLoadingAsset());
    EXPECT_EQ(cache.GetLoadingProgress(), 1.0f);
    ASSERT_TRUE(cache.GetResource("Tree"));
    EXPECT_EQ(cache.GetResource("Rock"), nullptr);
    // An assertion, because the lines below index the vector. The errors come in the order of the
    // requests.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("bad.ab"), std::string::npos);
    EXPECT_NE(errors[1].find("gone.ab"), std::string::npos);
    cache.UnLoadCurrentSceneRes();
    EXPECT_EQ(cache.GetResource("Tree"), nullptr);
}

TEST_F(AssetManagerTest, PackagesStillBeingReadAreNotKeptAfterAnUnload) {
    Write(root / "data" / "AssetBundle" / "floor.ab", R"({"Tree": {"name": "Tree"}})");
    Write(root / "data" / "AssetBundle" / "shop.ab", R"({"Sign": {"name": "Sign"}})");
    AssetManager assets(&load);
    CacheManager cache(&assets);
    {
        // This cache is destroyed while its read is still under way, so the result arrives after
        // its owner is gone and must not be delivered to it.
        CacheManager gone(&assets);
        gone.PreLoadAssetBundle({{eAssetType::Template, {"floor"}}});
    }
    cache.PreLoadAssetBundle({{eAssetType::Template, {"floor", "shop"}}});
    cache.UnLoadCurrentSceneRes();
    EXPECT_FALSE(cache.IsLoadingAsset());
    // Waits for the reads themselves, not for the cache, which already reports that it is idle.
    // Only then could a late result have put a package back.
    Pump([&] { return assets.PendingReads() == 0; });
    EXPECT_FALSE(cache.HasPackage("floor"));
    EXPECT_FALSE(cache.HasPackage("shop"));
    cache.PreLoadAssetBundle({{eAssetType::Template, {"shop"}}});
    // Dispose has to drop a read under way just as the unload above does.
    cache.Dispose();
    Pump([&] { return assets.PendingReads() == 0; });
    EXPECT_FALSE(cache.HasPackage("shop"));
    EXPECT_EQ(cache.GetLoadingProgress(), 1.0f);
}

}  // namespace
