// Tests of the collider components in the frame loop: trigger notices at the fixed step of
// entry, inactive triggers, colliders added at run time, casts that answer with components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

// Records every entry its object is told about, with the fixed step it came in.
class EntryLog : public Component {
public:
    // Checks collider components by ticking the engine one fixed step at a time and reading what
    // the handlers logged. MakeTrigger and MakeBall give their objects an EntryLog, so both sides
    // of a contact can be checked, and Mover pushes an object along from step to step. Entry
    // notices arrive during a step, while casts are asked directly and see moved or added
    // colliders without one. Here an entry pairs the other object's name with the step count at
    // the time of the call.
    struct Entry {
        std::string other;
        std::int64_t step;
    };
    std::vector<Entry> entries;

    void OnTriggerEnter(Component& other) override {
        entries.push_back({other.sceneObject().name(), Time::fixedStepCount()});
    }
};

// Moves its object along +x by `speed` units per fixed step.
class Mover : public Component {
public:
    // 0.25 has an exact binary form, so repeated moves land on x = -1.25 without rounding.
    float speed = 0.25f;

protected:
    void FixedUpdate() override { transform().Translate({speed, 0, 0}); }
};

class ColliderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Engine::ResetClock();
    }
    void TearDown() override { World::Reset(); }

    // A frame of exactly one fixed step.
    static void Step(int count = 1) {
        for (int i = 0; i < count; ++i) Engine::Tick(Time::fixedDeltaTime());
    }

    static SceneObject* MakeTrigger(const char* name, glm::vec3 at, glm::vec3 size) {
        SceneObject* o = SceneObject::Create(name);
        o->transform().SetPosition(at);
        auto* box = o->AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = true;
        o->AddComponent<EntryLog>();
        return o;
    }

    static SceneObject* MakeBall(const char* name, glm::vec3 at) {
        SceneObject* o = SceneObject::Create(name);
        o->transform().SetPosition(at);
        o->AddComponent<SphereCollider>()->radius = 0.25f;
        o->AddComponent<EntryLog>();
        return o;
    }
};

TEST_F(ColliderFixture, BallPassingThroughATriggerIsReportedOnceToBothAtTheEnteringStep) {
    SceneObject* gate = MakeTrigger("Gate", {0, 0, 0}, {2, 2, 2});
    SceneObject* ball = MakeBall("Ball", {-3, 0, 0});
    ball->AddComponent<Mover>();
    // Starts 3 from the centre, enters at 1.25: after its 7th move (x = -1.25).
    std::int64_t enteredAt = -1;
    // 40 moves of 0.25 carry the ball from -3 to 7, in one side and out of the other, so a
    // repeated notice would show up in the logs.
    for (int i = 0; i < 40; ++i) {
        Step();
        // 1.25 is the gate's half width 1 plus the ball's radius 0.25.
        if (enteredAt < 0 && ball->transform().position().x >= -1.25f) {
            enteredAt = Time::fixedStepCount();
        }
    }
    const auto& gateLog = gate->GetComponent<EntryLog>()->entries;
    const auto& ballLog = ball->GetComponent<EntryLog>()->entries;
    ASSERT_EQ(gateLog.size(), 1u);
    ASSERT_EQ(ballLog.size(), 1u);
    EXPECT_EQ(gateLog[0].other, "Ball");
    EXPECT_EQ(ballLog[0].other, "Gate");
    EXPECT_EQ(gateLog[0].step, enteredAt);
}

TEST_F(ColliderFixture, LeavingAndComingBackIsANewEntry) {
    SceneObject* gate = MakeTrigger("Gate", {0, 0, 0}, {2, 2, 2});
    SceneObject* ball = MakeBall("Ball", {0, 0, 0});
    Step(3);
    ball->transform().SetPosition({5, 0, 0});
    Step(3);
    ball->transform().SetPosition({0.5f, 0, 0});
    Step(3);
    // One entry for the ball made inside the gate and one for its return; the further steps spent
    // inside add none.
    EXPECT_EQ(gate->GetComponent<EntryLog>()->entries.size(), 2u);
}

struct InactiveCase {
    const char* name;
    bool deactivateObject;  // else disable the collider component
};

class InactiveTrigger : public ColliderFixture,
                        public ::testing::WithParamInterface<InactiveCase> {};

TEST_P(InactiveTrigger, ReportsNothingThenReportsAnOccupantWhenActiveAgain) {
    SceneObject* gate = MakeTrigger("Gate", {0, 0, 0}, {2, 2, 2});
    auto* log = gate->GetComponent<EntryLog>();
    if (GetParam().deactivateObject) {
        gate->SetActive(false);
    } else {
        gate->GetComponent<BoxCollider>()->SetEnabled(false);
    }
    SceneObject* ball = MakeBall("Ball", {-3, 0, 0});
    ball->AddComponent<Mover>()->speed = 0.1f;
    // 30 moves of 0.1 take the ball from -3 to the gate's centre, so it is inside when the gate
    // comes back.
    Step(30);  // through the middle of the gate
    EXPECT_TRUE(log->entries.empty());
    EXPECT_TRUE(ball->GetComponent<EntryLog>()->entries.empty());
    // At z = 0.8 the ray is within the gate's half width 1 but clear of the ball's radius 0.25, so
    // a hit could come from the gate alone.
    EXPECT_FALSE(Physics::Raycast({0, 5, 0.8f}, {0, -1, 0}).has_value());  // beside the ball

    // With the ball at rest, the entry that follows must come from the gate's return and not from
    // a move.
    ball->GetComponent<Mover>()->SetEnabled(false);
    if (GetParam().deactivateObject) {
        gate->SetActive(true);
    } else {
        gate->GetComponent<BoxCollider>()->SetEnabled(true);
    }
    Step();
    EXPECT_EQ(log->entries.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Collider, InactiveTrigger,
                         ::testing::Values(InactiveCase{"ObjectInactive", true},
                                           InactiveCase{"ComponentDisabled", false}),
                         [](const auto& test) { return std::string(test.param.name); });

// Takes the first ball and closes itself, as a machine's input does while it works.
class TakeOne : public Component {
public:
    int taken = 0;
    void OnTriggerEnter(Component& other) override {
        ++taken;
        // Runs in the middle of the step's notices, so entries of the same step may still be
        // waiting when the collider goes off.
        GetComponent<BoxCollider>()->SetEnabled(false);
    }
};

TEST_F(ColliderFixture, TriggerClosedByItsHandlerIgnoresTheOtherEntriesOfThatStep) {
    SceneObject* gate = SceneObject::Create("Gate");
    auto* box = gate->AddComponent<BoxCollider>();
    box->size = {4, 4, 4};
    box->isTrigger = true;
    auto* take = gate->AddComponent<TakeOne>();
    MakeBall("A", {0, 0, 0});
    MakeBall("B", {1, 0, 0});
    MakeBall("C", {-1, 0, 0});
    // All three balls start inside the gate, so their entries fall in the same step. Which one is
    // taken first is left open.
    Step(3);
    EXPECT_EQ(take->taken, 1);
}

TEST_F(ColliderFixture, ColliderAddedAtRunTimeIsCastAtOnceAndEntersAtTheNextStep) {
    SceneObject* gate = MakeTrigger("Gate", {0, 0, 0}, {2, 2, 2});
    Step(2);
    SceneObject* crate = SceneObject::Create("Crate");
    crate->transform().SetPosition({0.5f, 0, 0});
    crate->AddComponent<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
    // Triggers are ignored because the ray meets the gate's top at y = 1 before the crate's at
    // 0.25. No step runs between adding the crate and this cast.
    const auto hit = Physics::Raycast({0.5f, 5, 0}, {0, -1, 0}, 100.0f, Layers::kEverything,
                                      TriggerQuery::Ignore);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->sceneObject, crate);
    EXPECT_NEAR(hit->point.y, 0.25f, 0.01f);
    Step();
    ASSERT_EQ(gate->GetComponent<EntryLog>()->entries.size(), 1u);
    EXPECT_EQ(gate->GetComponent<EntryLog>()->entries[0].other, "Crate");
}

TEST_F(ColliderFixture, CastsFollowTransformsLayersChildrenAndDestroys) {
    SceneObject* parent = SceneObject::Create("Rig");
    SceneObject* target = SceneObject::Create("Target", parent);
    target->transform().localPosition = {0, 0, 4};
    target->layer = Layers::NameToLayer("Raycast");
    target->AddComponent<BoxCollider>();
    const std::uint32_t raycast = Layers::GetMask({"Raycast"});

    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, raycast);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, target->GetComponent<BoxCollider>());
    // The box keeps its default size of 1, so its near face is at 4 - 0.5.
    EXPECT_NEAR(hit->distance, 3.5f, 0.01f);

    parent->transform().SetPosition({10, 0, 0});  // moving the parent moves the child's box
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, raycast).has_value());
    EXPECT_TRUE(Physics::Raycast({10, 0, 0}, {0, 0, 1}, 100.0f, raycast).has_value());
    EXPECT_FALSE(
        Physics::Raycast({10, 0, 0}, {0, 0, 1}, 100.0f, Layers::GetMask({"Default"})).has_value());

    Destroy(target);
    // The cast comes after a step, which gives the destroy time to take effect.
    Step();
    EXPECT_FALSE(Physics::Raycast({10, 0, 0}, {0, 0, 1}, 100.0f, raycast).has_value());
}

TEST_F(ColliderFixture, LinecastFindsTheGroundUnderAScaledFloor) {
    SceneObject* floor = SceneObject::Create("Floor");
    floor->layer = Layers::NameToLayer("Ground");
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->transform().localScale = {80, 1, 80};
    floor->AddComponent<BoxCollider>();
    // A box of size 1 scaled by 80 reaches 40 each way, so x = 30 is over the floor and the x = 50
    // used below is past its edge. The top is at -0.5 + 0.5 = 0.
    const auto hit = Physics::Linecast({30, 10, -30}, {30, -10, -30}, Layers::GetMask({"Ground"}));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->sceneObject, floor);
    EXPECT_NEAR(hit->point.y, 0.0f, 0.01f);
    EXPECT_FALSE(Physics::Linecast({50, 10, 0}, {50, -10, 0}).has_value());
}

TEST_F(ColliderFixture, FieldChangesTakeEffectAtTheNextFixedStep) {
    SceneObject* gate = MakeTrigger("Gate", {0, 0, 0}, {1, 1, 1});
    SceneObject* ball = MakeBall("Ball", {2, 0, 0});
    Step(2);
    EXPECT_TRUE(gate->GetComponent<EntryLog>()->entries.empty());
    // The half width goes from 0.5 to 2.5, which takes in the ball at x = 2.
    gate->GetComponent<BoxCollider>()->size = {5, 1, 1};
    Step();
    EXPECT_EQ(gate->GetComponent<EntryLog>()->entries.size(), 1u);
    // A collider turned into a trigger enters other triggers afresh, but two plain colliders
    // never report each other.
    gate->GetComponent<BoxCollider>()->isTrigger = false;
    Step(2);
    ball->GetComponent<SphereCollider>()->isTrigger = true;
    Step();
    EXPECT_EQ(gate->GetComponent<EntryLog>()->entries.size(), 2u);
}

}  // namespace
}  // namespace engine
