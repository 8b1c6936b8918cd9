// Spawn pools: reuse of idle copies, placement, notices, and refusing foreign objects.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/pool/IPoolNotice.h"
#include "engine/pool/SpawnPool.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// Checks a SpawnPool against a temporary asset directory that holds a single template with a
// Notice component. Each test starts with one idle copy, spawns and returns objects, and reads the
// counters that Notice keeps from the pool's calls. OnEnable asks the pool, through a static
// pointer, whether the object already counts as spawned, which exposes the order of the two.
// World, content cache, asset path and log capture are shared by the process, so the fixture sets
// and clears them around every test.
struct Notice : Component, IPoolNotice {
    int spawns = 0, unspawns = 0;
    int enabledAsSpawned = 0;  // OnEnable calls that found the object in its pool's spawned list
    void OnPoolSpawn() override { ++spawns; }
    void OnPoolUnSpawn() override { ++unspawns; }

    // Static because copies are built from the template file, which leaves no place to hand each
    // one a pointer.
    static inline SpawnPool* pool = nullptr;

protected:
    void OnEnable() override {
        if (pool && pool->IsSpawned(&sceneObject())) ++enabledAsSpawned;
    }
};

class SpawnPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        // Otherwise a template cached by an earlier test, from a directory now gone, could be
        // used.
        ContentLoader::ClearCache();
        temp.emplace("spawnpool");
        dir = temp->path();
        std::filesystem::create_directories(dir / "Templates");
        Paths::SetAssetsDir(dir);
        ComponentRegistry::Register<Notice>("Notice");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // AddTemplate needs it.
        std::ofstream(dir / "Templates" / "Sole.json")
            << R"({"name": "SoleModel", "components": [{"type": "Notice"}]})";
        pool = SceneObject::Create("Pool")->AddComponent<SpawnPool>();
        // Set before AddTemplate, so a copy enabled during preloading is checked against the pool
        // too.
        Notice::pool = pool;
        pool->AddTemplate("Sole", 1);
        // Installed after preloading, so errors holds only what the test body causes. The lambda
        // keeps this, so TearDown must remove it before the fixture goes.
        Log::SetCapture([this](bool error, const std::string& line) {
            if (error) errors.push_back(line);
        });
    }
    void TearDown() override {
        Notice::pool = nullptr;
        Log::SetCapture({});
        World::Reset();
        ContentLoader::ClearCache();
        Paths::Reset();
        // Removed last, once nothing points at the directory any more.
        temp.reset();
    }
    std::optional<TempDir> temp;
    std::filesystem::path dir;
    SpawnPool* pool = nullptr;
    std::vector<std::string> errors;
};

TEST_F(SpawnPoolTest, PreloadedCopyIsReusedAndPlacedFresh) {
    EXPECT_EQ(pool->CountIdle("Sole"), 1);
    SceneObject* parent = SceneObject::Create("Shelf");
    SceneObject* a = pool->Spawn("Sole", parent);
    ASSERT_NE(a, nullptr);
    // The copy takes the template's name, not the "SoleModel" written in the file.
    EXPECT_EQ(a->name(), "Sole");
    EXPECT_EQ(a->parent(), parent);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(a->GetComponent<Notice>()->spawns, 1);
    // Leaves the copy displaced and scaled to nothing, so the next spawn passes only if it resets
    // both.
    a->transform().localPosition = {3, 3, 3};
    a->transform().localScale = {0, 0, 0};

    EXPECT_TRUE(pool->Despawn(a));
    EXPECT_FALSE(a->activeSelf());
    // Idle copies are parked under the pool's own object, away from the parent they were spawned
    // on.
    EXPECT_EQ(a->parent(), &pool->sceneObject());
    EXPECT_EQ(a->GetComponent<Notice>()->unspawns, 1);

    SceneObject* b = pool->Spawn("Sole");
    EXPECT_EQ(b, a);
    EXPECT_EQ(b->transform().localPosition, glm::vec3(0));
    EXPECT_EQ(b->transform().localScale, glm::vec3(1));
    EXPECT_EQ(pool->CountIdle("Sole"), 0);
}

TEST_F(SpawnPoolTest, GrowsWhenNoCopyIsIdle) {
    SceneObject* a = pool->Spawn("Sole");
    // The only preloaded copy is already out, so this call must build a new one.
    SceneObject* b = pool->Spawn("Sole");
    EXPECT_NE(a, b);
    EXPECT_EQ(pool->CountSpawned("Sole"), 2);
    // The grown copy, like the preloaded one, is enabled once it counts as spawned (effects that
    // return themselves start their countdown there; a grown copy used to never return).
    EXPECT_EQ(a->GetComponent<Notice>()->enabledAsSpawned, 1);
    EXPECT_EQ(b->GetComponent<Notice>()->enabledAsSpawned, 1);
}

TEST_F(SpawnPoolTest, RefusesForeignAndTwiceReturnedObjectsAndUnknownNames) {
    // Shares the template's name, so the pool cannot tell its own copies by name.
    SceneObject* stranger = SceneObject::Create("Sole");
    EXPECT_FALSE(pool->Despawn(stranger));
    EXPECT_TRUE(stranger->activeSelf());
    SceneObject* a = pool->Spawn("Sole");
    EXPECT_TRUE(pool->Despawn(a));
    EXPECT_FALSE(pool->Despawn(a));
    // Still 1: accepting the same object twice would let two later spawns hand it out.
    EXPECT_EQ(pool->CountIdle("Sole"), 1);
    EXPECT_EQ(pool->Spawn("Rubber"), nullptr);
    // Only the unknown name logs an error; the two refused returns do not.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Rubber"), std::string::npos);
}

TEST_F(SpawnPoolTest, DestroyedIdleCopyIsReplaced) {
    SceneObject* a = pool->Spawn("Sole");
    pool->Despawn(a);
    Destroy(a);
    // Destroy is deferred, so the flush makes the idle copy really gone before the pool is asked
    // again.
    World::Get().FlushDestroyed();
    SceneObject* b = pool->Spawn("Sole");
    ASSERT_NE(b, nullptr);
    // Not compared with the old pointer, since a new object may get the same address.
    EXPECT_TRUE(b->IsAlive());
}

}  // namespace
