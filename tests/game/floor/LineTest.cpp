// Walking routes: a Line reads its children's Points in order at start; a Point's random spot
// stays within its square on the floor and never below half a metre of spread.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/floor/Line.h"
#include "game/floor/Point.h"
#include "game/util/RandomUtils.h"

namespace {

// Each test starts from an empty world and the same seed, so its random draws repeat from run to
// run; the reset in TearDown keeps its objects out of the next test.
class LineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        RandomUtils::Seed(5);
    }
    void TearDown() override { engine::World::Reset(); }
    Point* AddPoint(engine::SceneObject* parent, const char* name, glm::vec3 at, float spread) {
        auto* o = engine::SceneObject::Create(name, parent);
        // SetPosition takes a world position: "A", a child of a route standing at x = 10, is still
        // expected at x = 1.
        o->transform().SetPosition(at);
        // Fields are set before the point wakes, as a scene file's are.
        o->SetActive(false);
        auto* p = o->AddComponent<Point>();
        p->MaxRandomValue = spread;
        o->SetActive(true);
        return p;
    }
};

}  // namespace

TEST_F(LineTest, TheRouteIsItsChildrensPointsInChildOrderFromStart) {
    auto* route = engine::SceneObject::Create("Route");
    // The route stands off the origin so that world and local positions differ. "A" at world x = 1
    // has local x = -9, so a Line returning local positions would fail below.
    route->transform().SetPosition({10, 0, 0});
    auto* line = route->AddComponent<Line>();
    AddPoint(route, "A", {1, 0, 2}, 0);
    // A child without a Point sits between the two real ones; it must be skipped without adding an
    // entry or cutting the route short.
    engine::SceneObject::Create("NotAPoint", route);
    AddPoint(route, "B", {3, 1, 4}, 0);
    EXPECT_TRUE(line->GetLinePoints().empty()) << "the list is filled at start";
    engine::Engine::Tick(0.02f);
    const auto points = line->GetLinePoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], glm::vec3(1, 0, 2));  // world positions
    EXPECT_EQ(points[1], glm::vec3(3, 1, 4));
    EXPECT_EQ(line->GetLineRandomPoints().size(), 2u);
}

TEST_F(LineTest, RandomPositionsStayInTheSquareOfTheSpreadOrHalfAMetre) {
    struct Case {
        float maxRandom;
        float expectedSpread;
    };
    // Spreads of 0 and 0.2 lie under the half-metre minimum and are raised to 0.5, while 2.0 is
    // kept as given.
    for (const Case c : {Case{0.0f, 0.5f}, Case{0.2f, 0.5f}, Case{2.0f, 2.0f}}) {
        engine::World::Reset();
        Point* p = AddPoint(nullptr, "P", {5, 1, -3}, c.maxRandom);
        engine::Engine::Tick(0.02f);
        EXPECT_FLOAT_EQ(p->RandomValue, c.expectedSpread);
        float widest = 0.0f;
        for (int i = 0; i < 400; ++i) {
            const glm::vec3 r = p->RandomPosition();
            EXPECT_FLOAT_EQ(r.y, 1.0f);
            // The point stands at x = 5, z = -3, so a spread of 2 allows x from 3 to 7 and z from
            // -5 to -1. The 1e-5 absorbs float rounding.
            ASSERT_LE(std::abs(r.x - 5.0f), c.expectedSpread + 1e-5f);
            ASSERT_LE(std::abs(r.z + 3.0f), c.expectedSpread + 1e-5f);
            widest = std::max(widest, std::abs(r.x - 5.0f));
        }
        EXPECT_GT(widest, 0.8f * c.expectedSpread) << "the draws use the whole square";
    }
}
