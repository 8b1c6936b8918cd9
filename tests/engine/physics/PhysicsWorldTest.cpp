// Tests of the collision server: entries once per overlap, disabled and destroyed colliders,
// casts against layer masks.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Drives a PhysicsWorld through colliders built by small helpers and checks what Step, Raycast and
// Linecast report. Tests create colliders, change them by handle, then call Step, which returns
// the overlaps that began since the step before, or cast a ray or segment. Entries depend on what
// earlier steps saw, so the order of pose, enable and Step calls is part of each test, while casts
// are expected to see changes with no Step between. Triggers pair with solids and with other
// triggers; two solids never make an entry. The last test covers the Layers name table, whose
// indices are the bit numbers of the cast masks.
ColliderDesc Box(glm::vec3 position, glm::vec3 half, bool trigger = false, int layer = 0) {
    ColliderDesc desc;
    desc.shape = ColliderShape::Box(half);
    desc.pose.position = position;
    desc.isTrigger = trigger;
    desc.layer = layer;
    return desc;
}

ColliderDesc Sphere(glm::vec3 position, float radius, bool trigger = false, int layer = 0) {
    ColliderDesc desc;
    desc.shape = ColliderShape::Sphere(radius);
    desc.pose.position = position;
    desc.isTrigger = trigger;
    desc.layer = layer;
    return desc;
}

// Only the position is set; rotation and scale keep the defaults of ColliderPose.
ColliderPose At(glm::vec3 position) {
    ColliderPose pose;
    pose.position = position;
    return pose;
}

// Accepts the pair in either order, so a test does not depend on which collider the world stores
// as a.
bool Reported(std::span<const TriggerEntry> entries, ColliderHandle x, ColliderHandle y) {
    for (const TriggerEntry& e : entries) {
        if ((e.a == x && e.b == y) || (e.a == y && e.b == x)) return true;
    }
    return false;
}

// A trigger box at the origin and a sphere that walks through it along x.
class TriggerFixture : public ::testing::Test {
protected:
    // Must stay declared before the two handles: members are initialised in declaration order, and
    // both handles come from this world.
    PhysicsWorld world;
    ColliderHandle trigger = world.Create(Box({0, 0, 0}, {1, 1, 1}, true));
    // Starts 3.75 short of contact, which begins at x = -1.25, so the first step of a test that
    // leaves it here has no entry.
    ColliderHandle mover = world.Create(Sphere({-5, 0, 0}, 0.25f));
};

// Steps the sphere through the box twice and compares each step with an overlap worked out by hand
// from x alone.
TEST_F(TriggerFixture, EntryIsReportedOnceAtTheStepItBeginsAndAgainAfterLeaving) {
    std::vector<int> entrySteps;
    bool overlapped = false;
    for (int step = 0; step < 60; ++step) {
        // Out to x = 5 and back: two separate entries.
        const float x = step < 30 ? -5.0f + step * (10.0f / 29.0f) : 5.0f - (step - 30) * 0.35f;
        world.SetPose(mover, At({x, 0, 0}));
        const bool reported = Reported(world.Step(), trigger, mover);
        // Box half size 1 plus radius 0.25: reported exactly at the first overlapping step.
        const bool overlaps = std::abs(x) <= 1.25f;
        // An entry is due only on the change from apart to overlapping, so staying inside must
        // report nothing.
        EXPECT_EQ(reported, overlaps && !overlapped) << "step " << step << " x=" << x;
        if (reported) entrySteps.push_back(step);
        // Updated after the check, because the expectation needs the state of the previous step.
        overlapped = overlaps;
    }
    // Stops the test here on a wrong count, since the next lines index both elements.
    ASSERT_EQ(entrySteps.size(), 2u);
    EXPECT_LT(entrySteps[0], 30);
    EXPECT_GE(entrySteps[1], 30);
}

TEST_F(TriggerFixture, DisabledTriggerReportsNothingAndReenablingInsideIsANewEntry) {
    world.SetEnabled(trigger, false);
    world.SetPose(mover, At({0, 0, 0}));
    EXPECT_TRUE(world.Step().empty());
    // A second step shows that nothing is held back while the trigger is disabled.
    EXPECT_TRUE(world.Step().empty());
    world.SetEnabled(trigger, true);
    // The sphere has not moved since it was placed at the centre, so this entry comes from
    // enabling alone.
    EXPECT_TRUE(Reported(world.Step(), trigger, mover));
    EXPECT_TRUE(world.Step().empty());
}

TEST_F(TriggerFixture, ColliderCreatedInsideATriggerEntersAtTheNextStep) {
    // Lets the world settle with nothing overlapping, so the next step's entry can only come from
    // the new box.
    world.Step();
    // Spans x from 0.4 to 0.6, wholly inside the trigger, so containment counts as overlap even
    // where no faces cross.
    const ColliderHandle late = world.Create(Box({0.5f, 0, 0}, {0.1f, 0.1f, 0.1f}));
    EXPECT_TRUE(Reported(world.Step(), trigger, late));
}

TEST_F(TriggerFixture, DestroyedColliderIsForgottenAndItsSlotsNewTenantEnters) {
    world.SetPose(mover, At({0, 0, 0}));
    ASSERT_TRUE(Reported(world.Step(), trigger, mover));
    world.Destroy(mover);
    EXPECT_FALSE(world.IsAlive(mover));
    world.SetPose(mover, At({0, 0, 0}));  // stale handle: ignored
    // Neither the destruction nor the ignored SetPose may yield an entry, although the trigger
    // itself is still there.
    EXPECT_TRUE(world.Step().empty());
    const ColliderHandle tenant = world.Create(Sphere({0, 0, 0}, 0.25f));
    // A handle must stay distinct after its collider is gone, or the stale one would address the
    // new sphere.
    EXPECT_NE(tenant, mover);
    // The new sphere sits exactly where the old one did. Had the old pair been remembered for it,
    // the overlap would look continued and no entry would come.
    EXPECT_TRUE(Reported(world.Step(), trigger, tenant));
}

TEST(PhysicsWorld, TwoTriggersReportEachOtherButTwoCollidersDoNot) {
    PhysicsWorld world;
    // The triggers share x from -0.5 to 1 and the solids share x from 9.5 to 11, so both pairs
    // truly overlap and only the trigger flag tells them apart.
    const ColliderHandle t1 = world.Create(Box({0, 0, 0}, {1, 1, 1}, true));
    const ColliderHandle t2 = world.Create(Box({0.5f, 0, 0}, {1, 1, 1}, true));
    const ColliderHandle c1 = world.Create(Box({10, 0, 0}, {1, 1, 1}));
    const ColliderHandle c2 = world.Create(Box({10.5f, 0, 0}, {1, 1, 1}));
    const auto entries = world.Step();
    EXPECT_TRUE(Reported(entries, t1, t2));
    EXPECT_FALSE(Reported(entries, c1, c2));
    // One entry in total: the trigger pair is not listed a second time with a and b swapped.
    EXPECT_EQ(entries.size(), 1u);
}

TEST(PhysicsWorld, RotatedAndScaledBoxOverlapsWhereItsPoseSaysWithCenterOffset) {
    PhysicsWorld world;
    ColliderDesc desc = Box({0, 0, 0}, {2, 0.1f, 0.1f}, true);  // a long thin bar along x
    // The offset is scaled with the shape: centre 1 * 2 = 2 and half length 2 * 2 = 4 give the
    // span from -2 to 6.
    desc.center = {1, 0, 0};
    desc.pose.scale = {2, 1, 1};  // bar now spans local x in [-2, 6] before rotation
    desc.pose.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    const ColliderHandle bar = world.Create(desc);
    // Rotating +x by 90 degrees about y points it to -z: the bar covers z in [-6, 2].
    const ColliderHandle onBar = world.Create(Sphere({0, 0, -5.5f}, 0.2f));
    // Lies where the bar would reach without its rotation, so it catches a lost rotation. The
    // sphere on the bar at z = -5.5 catches a lost offset, which would end the bar at -4.
    const ColliderHandle offBar = world.Create(Sphere({5.5f, 0, 0}, 0.2f));
    const auto entries = world.Step();
    EXPECT_TRUE(Reported(entries, bar, onBar));
    EXPECT_FALSE(Reported(entries, bar, offBar));
}

TEST(PhysicsWorld, ShapeCanChangeKindWhileOverlapping) {
    PhysicsWorld world;
    const ColliderHandle trigger = world.Create(Box({0, 0, 0}, {1, 1, 1}, true));
    const ColliderHandle other = world.Create(Box({3, 0, 0}, {0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(world.Step().empty());
    // The box began at x = 2.5, clear of the trigger's face at 1. The sphere keeps the position x
    // = 3 and reaches back to 0.5, so the change of shape alone makes the entry.
    world.SetShape(other, ColliderShape::Sphere(2.5f), {0, 0, 0});
    EXPECT_TRUE(Reported(world.Step(), trigger, other));
}

struct CastCase {
    const char* name;
    glm::vec3 origin;
    glm::vec3 direction;
    float maxDistance;
    // Bit n admits layer n, so 1u << 3 finds only the box on layer 3.
    std::uint32_t mask;
    TriggerQuery triggers;
    int expected;  // index into the scene's colliders, -1 for no hit
    // Distance from the origin to the hit, not read when no hit is expected.
    float distance;
};

// Along +x from the origin: a trigger at x 3 (layer 1), a box at x 6 (layer 3), a sphere at
// x 10 (layer 0).
class CastTable : public ::testing::TestWithParam<CastCase> {};

TEST_P(CastTable, NearestHitOnRequestedLayers) {
    const CastCase& c = GetParam();
    PhysicsWorld world;
    // Only the addresses matter: each collider carries one as its owner, and the hit must hand the
    // same one back.
    int owners[3] = {0, 1, 2};
    ColliderDesc descs[3] = {Box({3, 0, 0}, {0.5f, 0.5f, 0.5f}, true, 1),
                             Box({6, 0, 0}, {0.5f, 2, 2}, false, 3),
                             Sphere({10, 0, 0}, 1, false, 0)};
    ColliderHandle handles[3];
    for (int i = 0; i < 3; ++i) {
        descs[i].owner = &owners[i];
        handles[i] = world.Create(descs[i]);
    }
    const auto hit = world.Raycast(c.origin, c.direction, c.maxDistance, c.mask, c.triggers);
    // Leaves before the checks below, which dereference the hit.
    if (c.expected < 0) {
        EXPECT_FALSE(hit.has_value());
        return;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, handles[c.expected]);
    EXPECT_EQ(hit->owner, &owners[c.expected]);
    EXPECT_NEAR(hit->distance, c.distance, 0.02f);
    // Measures the distance again from the hit point, so point and distance must agree with each
    // other.
    EXPECT_NEAR(glm::length(hit->point - c.origin), c.distance, 0.02f);
}

// Passed as the maximum distance to make a cast unlimited.
constexpr float kInf = std::numeric_limits<float>::infinity();
const std::uint32_t kAll = Layers::kEverything;

// The near faces give the distances: 3 - 0.5 = 2.5, 6 - 0.5 = 5.5 and 10 - 1 = 9.
// MaskSkipsNearerLayers uses a direction of length 2 and still expects 9, so distances are in
// world units, not multiples of the direction. The limits 5.0 and 5.6 lie on either side of 5.5.
// Zero direction and empty mask must end as plain misses. The names become test names, so they
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    PhysicsWorld, CastTable,
    ::testing::Values(
        CastCase{
            "NearestIsTheTrigger", {0, 0, 0}, {1, 0, 0}, kInf, kAll, TriggerQuery::Hit, 0, 2.5f},
        CastCase{
            "TriggersIgnored", {0, 0, 0}, {1, 0, 0}, kInf, kAll, TriggerQuery::Ignore, 1, 5.5f},
        CastCase{"MaskSkipsNearerLayers",
                 {0, 0, 0},
                 {2, 0, 0},
                 kInf,
                 1u << 0,
                 TriggerQuery::Hit,
                 2,
                 9.0f},
        CastCase{
            "MaxDistanceFallsShort", {0, 0, 0}, {1, 0, 0}, 5.0f, 1u << 3, TriggerQuery::Hit, -1, 0},
        CastCase{
            "MaxDistanceReaches", {0, 0, 0}, {1, 0, 0}, 5.6f, 1u << 3, TriggerQuery::Hit, 1, 5.5f},
        CastCase{"FarOriginUnlimited",
                 {-5000, 0, 0},
                 {1, 0, 0},
                 kInf,
                 1u << 3,
                 TriggerQuery::Hit,
                 1,
                 5005.5f},
        CastCase{"PointingAway", {0, 0, 0}, {-1, 0, 0}, kInf, kAll, TriggerQuery::Hit, -1, 0},
        CastCase{"ZeroDirection", {0, 0, 0}, {0, 0, 0}, kInf, kAll, TriggerQuery::Hit, -1, 0},
        CastCase{"EmptyMask", {0, 0, 0}, {1, 0, 0}, kInf, 0, TriggerQuery::Hit, -1, 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PhysicsWorld, LinecastFindsTheGroundBelowAndNotPastTheSegment) {
    PhysicsWorld world;
    const int ground = Layers::NameToLayer("Ground");
    // Centre -0.5 with half height 0.5 puts the top face at y = 0, the height expected below.
    const ColliderHandle floor = world.Create(Box({0, -0.5f, 0}, {40, 0.5f, 40}, false, ground));
    // On layer 0, outside the ground mask, with its underside at y = 19.5.
    const ColliderHandle roof = world.Create(Box({0, 20, 0}, {40, 0.5f, 40}));
    const std::uint32_t mask = Layers::GetMask({"Ground"});

    const auto below = world.Linecast({3, 10, 4}, {3, -10, 4}, mask);
    ASSERT_TRUE(below.has_value());
    EXPECT_EQ(below->collider, floor);
    EXPECT_NEAR(below->point.y, 0.0f, 0.01f);
    EXPECT_NEAR(below->normal.y, 1.0f, 1e-3f);

    // The segment ends at y = 1, above the floor, so a hit here would mean the cast ran on past
    // its end.
    EXPECT_FALSE(world.Linecast({3, 10, 4}, {3, 1, 4}, mask).has_value());
    // This segment does cross the roof; the mask hides it, as the same segment with every layer
    // shows next.
    EXPECT_FALSE(world.Linecast({3, 10, 4}, {3, 30, 4}, mask).has_value());
    const auto up = world.Linecast({3, 10, 4}, {3, 30, 4}, Layers::kEverything);
    ASSERT_TRUE(up.has_value());
    EXPECT_EQ(up->collider, roof);
}

// Step is not called anywhere in this test, so each cast must work from the current colliders and
// not from those of the last step.
TEST(PhysicsWorld, CastsSeeMovesDisablesAndNewCollidersAtOnce) {
    PhysicsWorld world;
    const ColliderHandle box = world.Create(Box({5, 0, 0}, {0.5f, 0.5f, 0.5f}));
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {1, 0, 0}, kInf, kAll).has_value());
    world.SetPose(box, At({0, 0, 5}));
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {1, 0, 0}, kInf, kAll).has_value());
    EXPECT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, kInf, kAll).has_value());
    world.SetEnabled(box, false);
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, kInf, kAll).has_value());
    // The layer is changed while the box is disabled and must hold once it is enabled again, at
    // the pose it had before.
    world.SetLayer(box, 7);
    world.SetEnabled(box, true);
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, kInf, 1u << 0).has_value());
    EXPECT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, kInf, 1u << 7).has_value());
}

TEST(Layers, NamesMasksAndDefinitions) {
    // The layer table is shared by the whole process, so the test starts from its defaults and
    // restores them at the end.
    Layers::Reset();
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("Raycast"), 3);
    EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
    // Layers 0 and 3 set bits 0 and 3.
    EXPECT_EQ(Layers::GetMask({"Default", "Raycast"}), 0b1001u);
    // One unknown name among known ones must throw, not yield a mask that lacks a layer.
    EXPECT_THROW(Layers::GetMask({"Raycast", "Rayccast"}), std::invalid_argument);
    const int water = Layers::Define("Water");
    EXPECT_EQ(water, 5);
    // Defining a name twice returns the same index and uses up no further layer.
    EXPECT_EQ(Layers::Define("Water"), water);
    EXPECT_EQ(Layers::LayerToName(water), "Water");
    // Names every layer still unnamed, so the next Define has no room left and must throw.
    for (int i = 0; i < Layers::kCount; ++i) {
        if (Layers::LayerToName(i).empty()) Layers::Define("Extra" + std::to_string(i));
    }
    EXPECT_THROW(Layers::Define("OneTooMany"), std::length_error);
    Layers::Reset();
    EXPECT_EQ(Layers::NameToLayer("Water"), -1);
}

}  // namespace
}  // namespace engine
