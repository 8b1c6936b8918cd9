// Tests of the two lazy singleton bases and of dotted type names.
#include <gtest/gtest.h>

#include "Framework/Core/MonoSingleton.h"
#include "Framework/Core/Singleton.h"
#include "Framework/Core/TypeName.h"
#include "engine/core/Engine.h"

namespace Kestrel::testing_only {
// Checks that each singleton base hands out one instance, runs OnInit once for it, and builds
// another after the old one is gone. The scene-bound base depends on the engine world, so its
// fixture resets that world around each test. The plain base has no such owner, and its test
// resets it by hand. The last test compares names made at run time from typeid with those made
// from the template argument.
struct Named {};
}  // namespace Kestrel::testing_only

namespace {

class Counter : public MonoSingleton<Counter> {
public:
    int inits = 0;
    void OnInit() override { ++inits; }
};

class PlainCounter : public Kestrel::Singleton<PlainCounter> {
public:
    int inits = 0;
    void OnInit() override { ++inits; }
};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override { engine::World::Reset(); }
    void TearDown() override { engine::World::Reset(); }
};

TEST_F(SingletonTest, MonoSingletonCreatesOnePersistentNamedObjectAndInitsOnce) {
    Counter* first = Counter::inst();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Counter::inst(), first);
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(first->sceneObject().name(), Kestrel::TypeName<Counter>());
    EXPECT_EQ(first->sceneObject().scene(), &engine::World::Get().PersistentScene());
    engine::World::Get().CreateScene("Next", true);
    engine::Engine::Tick(0.02f);
    EXPECT_EQ(Counter::inst(), first) << "the instance survives a scene change";
}

TEST_F(SingletonTest, MonoSingletonAdoptsAnExistingComponentAndRecreatesAfterDestroy) {
    // Added before the first inst() call, so the lookup has a component to find instead of
    // creating its own object.
    auto* placed = engine::SceneObject::Create("Placed")->AddComponent<Counter>();
    EXPECT_EQ(Counter::inst(), placed);
    EXPECT_EQ(placed->inits, 1);
    // The reset destroys the component, so placed dangles from here on and must not be read.
    engine::World::Reset();
    Counter* fresh = Counter::inst();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->inits, 1);
}

TEST(PlainSingletonTest, CreatesOnceUntilReset) {
    PlainCounter::ResetInstance();
    PlainCounter* first = PlainCounter::inst();
    EXPECT_EQ(PlainCounter::inst(), first);
    EXPECT_EQ(first->inits, 1);
    PlainCounter::ResetInstance();
    EXPECT_EQ(PlainCounter::inst()->inits, 1);
    PlainCounter::ResetInstance();
}

TEST(TypeNameTest, RunTimeNamesMatchStaticNames) {
    Kestrel::testing_only::Named named;
    // The C++ scope separators come out as dots, while int below has no scope and keeps its plain
    // name.
    EXPECT_EQ(Kestrel::RuntimeTypeName(typeid(named)), "Kestrel.testing_only.Named");
    EXPECT_EQ(Kestrel::RuntimeTypeName(typeid(named)),
              Kestrel::TypeName<Kestrel::testing_only::Named>());
    EXPECT_EQ(Kestrel::RuntimeTypeName(typeid(int)), "int");
}

}  // namespace
