// Timed self-removal: when nothing happens, what a pool gets back, and what is destroyed.
#include <gtest/gtest.h>

#include "Framework/Effect/AutoDestroyCom.h"
#include "Framework/Pool/PoolManager.h"
#include "tests/Framework/FrameworkFixture.h"

using namespace Kestrel;

namespace {

// Runs AutoDestroyCom over simulated frames and checks what becomes of its object: left alone,
// destroyed, or handed back to a pool. The pool manager is emptied as well as the engine state,
// because pools registered by one test would change how the next one ends. Teardown disposes the
// pools first, before the world is reset.
class AutoDestroyComTest : public FrameworkFixture {
protected:
    void SetUp() override {
        ResetAll();
        PoolManager::inst()->Dispose();
    }
    void TearDown() override {
        PoolManager::inst()->Dispose();
        ResetAll();
    }
};

TEST_F(AutoDestroyComTest, ZeroOrLessNeverRemoves) {
    for (const float sec : {0.0f, -1.0f}) {
        engine::SceneObject* go = engine::SceneObject::Create("Effect");
        AutoDestroyCom::AutoDestroy(*go, sec);
        // The Ref turns false once the object is destroyed, which the raw pointer cannot show.
        engine::Ref<engine::SceneObject> ref(go);
        // 200 * 0.05 = 10 s, long enough for a zero or negative time to take effect if it counted
        // as already elapsed.
        Frames(200, 0.05f);
        EXPECT_TRUE(ref) << sec;
        EXPECT_TRUE(go->activeSelf()) << sec;
        EXPECT_NE(go->GetComponent<AutoDestroyCom>(), nullptr) << sec;
    }
}

TEST_F(AutoDestroyComTest, APlainObjectIsDestroyedOnceItsTimeIsUp) {
    engine::SceneObject* go = engine::SceneObject::Create("Effect");
    AutoDestroyCom::AutoDestroy(*go, 1.0f);
    engine::Ref<engine::SceneObject> ref(go);
    // 45 * 0.02 = 0.9 s, still short of the 1 s limit; the next ten frames bring it to 1.1 s.
    Frames(45, 0.02f);
    EXPECT_TRUE(ref);
    Frames(10, 0.02f);
    EXPECT_FALSE(ref);
}

TEST_F(AutoDestroyComTest, APooledCopyDespawnsAndAStrangerOfThatNameIsOnlyDeactivated) {
    auto asset = std::make_shared<TemplateAsset>();
    asset->description = {{"name", "Spark"}};
    PoolManager& pools = *PoolManager::inst();
    pools.AddPool("Spark", asset);
    engine::SceneObject* pooled = &pools.Spawn("Spark")->sceneObject();
    // Shares the pool's name but was never spawned from it, so a match by name alone must not
    // count as pooled.
    engine::SceneObject* stranger = engine::SceneObject::Create("Spark");
    AutoDestroyCom::AutoDestroy(*pooled, 0.5f);
    AutoDestroyCom::AutoDestroy(*stranger, 0.5f);
    engine::Ref<engine::SceneObject> a(pooled), b(stranger);
    Frames(40, 0.02f);
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_FALSE(pools.HasSpawned(&pooled->transform()));
    EXPECT_FALSE(pooled->activeSelf());
    EXPECT_FALSE(stranger->activeSelf());
    // Only the behaviour goes.
    EXPECT_EQ(pooled->GetComponent<AutoDestroyCom>(), nullptr);
    EXPECT_EQ(stranger->GetComponent<AutoDestroyCom>(), nullptr);
}

TEST_F(AutoDestroyComTest, ResetRestartsTheClock) {
    engine::SceneObject* go = engine::SceneObject::Create("Effect");
    AutoDestroyCom* c = AutoDestroyCom::AutoDestroy(*go, 1.0f);
    engine::Ref<engine::SceneObject> ref(go);
    Frames(40, 0.02f);
    c->Reset();
    // 1.6 s have passed in all but only 0.8 s since Reset, so the object must still live. The last
    // 15 frames make it 1.1 s.
    Frames(40, 0.02f);
    EXPECT_TRUE(ref);
    Frames(15, 0.02f);
    EXPECT_FALSE(ref);
}

}  // namespace
