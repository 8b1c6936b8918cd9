// Name-keyed pools: the size limit, error texts, notices and disposal.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Framework/Pool/PoolManager.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/pool/IPoolNotice.h"

using namespace Kestrel;

namespace {

// Exercises name-keyed pools through the shared PoolManager instance. Each test starts from a
// reset world and a disposed manager, adds pools built from one shared template, then spawns
// copies by pool name and returns them by transform. A small component on each copy counts the
// pool's notices, while error lines captured from the log let a test compare whole texts in order.
// Because the manager outlives a test, the fixture disposes it both before and after.
struct Notice : engine::Component, engine::IPoolNotice {
    int spawns = 0, unspawns = 0;
    void OnPoolSpawn() override { ++spawns; }
    void OnPoolUnSpawn() override { ++unspawns; }
};

class PoolManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        // The template's JSON refers to the component by the string "PoolNotice", so the type has
        // to be registered under exactly that name before a copy is spawned.
        engine::ComponentRegistry::Register<Notice>("PoolNotice");
        effect = std::make_shared<TemplateAsset>(TemplateAsset{
            "test",
            nlohmann::json::parse(R"({"name": "x", "components": [{"type": "PoolNotice"}]})")});
        // The capture keeps a pointer to this fixture, so TearDown must clear it before the
        // fixture is destroyed.
        engine::Log::SetCapture([this](bool error, const std::string& line) {
            if (error) errors.push_back(line);
        });
        PoolManager::inst()->Dispose();
    }
    void TearDown() override {
        PoolManager::inst()->Dispose();
        engine::Log::SetCapture({});
        engine::World::Reset();
    }
    std::shared_ptr<TemplateAsset> effect;
    std::vector<std::string> errors;
};

TEST_F(PoolManagerTest, LimitedPoolHandsOutTheOldestCopyAgain) {
    PoolManager& m = *PoolManager::inst();
    m.AddPool("Coin", effect, 2);
    engine::Transform* first = m.Spawn("Coin");
    engine::Transform* second = m.Spawn("Coin");
    // With a limit of 2 and no idle copy, the third spawn takes back the copy in use longest. The
    // order of use goes from first, second to second, first, which is why `first` is expected at
    // the back and has two spawn notices.
    engine::Transform* third = m.Spawn("Coin");
    EXPECT_EQ(third, first);
    EXPECT_NE(second, first);
    EXPECT_EQ(first->sceneObject().name(), "Coin");
    EXPECT_EQ(first->sceneObject().GetComponent<Notice>()->spawns, 2);
    SceneObjectPool* pool = m.GetPool("Coin");
    EXPECT_EQ(pool->spawnedObjects.size(), 2u);
    ASSERT_EQ(pool->usingObjects.size(), 2u);
    EXPECT_EQ(pool->usingObjects.back().get(), &first->sceneObject());
}

TEST_F(PoolManagerTest, LimitedPoolPrefersAnIdleCopy) {
    PoolManager& m = *PoolManager::inst();
    m.AddPool("Coin", effect, 2);
    engine::Transform* first = m.Spawn("Coin");
    engine::Transform* second = m.Spawn("Coin");
    // Now `second` is idle although `first` is older, so the next spawn must not take `first` away
    // from its user.
    m.Despawn(second);
    EXPECT_EQ(m.Spawn("Coin"), second);
    EXPECT_TRUE(m.HasSpawned(first));
}

TEST_F(PoolManagerTest, ReturningTwiceAndMissingPoolsLogTheirTexts) {
    PoolManager& m = *PoolManager::inst();
    m.AddPool("Coin", effect);
    m.AddPool("Coin", effect);
    engine::Transform* t = m.Spawn("Coin");
    m.Despawn(t);
    EXPECT_FALSE(t->sceneObject().activeSelf());
    EXPECT_EQ(t->sceneObject().GetComponent<Notice>()->unspawns, 1);
    m.Despawn(t);
    EXPECT_EQ(m.Spawn("Star"), nullptr);
    EXPECT_EQ(m.GetPool("Star"), nullptr);
    engine::Transform* stranger = &engine::SceneObject::Create("Star")->transform();
    m.Despawn(stranger);
    EXPECT_FALSE(m.HasSpawned(stranger));
    // The list is compared as a whole, so an additional error line or a changed order of messages
    // fails the test too.
    EXPECT_EQ(errors, (std::vector<std::string>{"Pool with same name!", "No found in pool!",
                                                "You Must AddPool First!", "No pool found!",
                                                "No pool found!"}));
    EXPECT_EQ(m.pools.size(), 1u);
}

TEST_F(PoolManagerTest, DisposeDestroysEveryCopyOfThatPoolOnly) {
    PoolManager& m = *PoolManager::inst();
    m.AddPool("Coin", effect);
    m.AddPool("Star", effect);
    // References are held instead of raw pointers because they can still be tested after the
    // object is destroyed.
    engine::Ref<engine::SceneObject> coin = &m.Spawn("Coin")->sceneObject();
    engine::Ref<engine::SceneObject> star = &m.Spawn("Star")->sceneObject();
    m.Dispose("Coin");
    // Destruction is deferred, so the references are tested after the flush.
    engine::World::Get().FlushDestroyed();
    EXPECT_FALSE(coin);
    EXPECT_TRUE(star);
    EXPECT_FALSE(m.HasPool("Coin"));
    EXPECT_TRUE(m.HasPool("Star"));
}

}  // namespace
