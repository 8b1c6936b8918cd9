// Spline paths (arc length, point at distance) and path followers (timing, clearing).
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/spline/PathFollower.h"

using namespace engine;

namespace {

// Arc length by a dense polyline over the curve parameter, as an independent reference.
double BruteLength(const SplinePath& path, int segments) {
    // The sum is kept in double because adding 200000 short chords in float would pile up rounding
    // error and blur the reference.
    double total = 0.0;
    const int steps = 200000;
    glm::vec3 prev = path.PointAtParameter(0.0f);
    for (int i = 1; i <= steps; ++i) {
        // The curve parameter advances by one per segment, so the caller passes the point count
        // minus one: five points give a range of 0 to 4.
        glm::vec3 p = path.PointAtParameter(float(segments) * float(i) / steps);
        total += glm::distance(prev, p);
        prev = p;
    }
    return total;
}

TEST(SplinePath, ArcLengthWithinATenthOfAPercent) {
    std::vector<glm::vec3> pts{{0, 0, 0}, {3, 0, 1}, {4, 2, 5}, {-1, 1, 7}, {-6, 0, 2}};
    SplinePath curve(pts, PathShape::CatmullRom);
    double reference = BruteLength(curve, 4);
    EXPECT_NEAR(curve.length(), reference, reference * 0.001);

    SplinePath line(pts, PathShape::Linear);
    double polyline = 0;
    // With the Linear shape the path is the polyline itself, so the plain sum of point distances
    // is the exact answer and the tolerance can be tighter than for the curve.
    for (std::size_t i = 1; i < pts.size(); ++i) polyline += glm::distance(pts[i - 1], pts[i]);
    EXPECT_NEAR(line.length(), polyline, polyline * 1e-4);
}

TEST(SplinePath, PointAtDistanceWalksEvenlyAndHitsControlPoints) {
    std::vector<glm::vec3> pts{{0, 0, 0}, {2, 0, 2}, {4, 0, 0}, {6, 1, 2}};
    SplinePath curve(pts);
    const int steps = 50;
    float step = curve.length() / steps;
    for (int i = 1; i <= steps; ++i) {
        float chord =
            glm::distance(curve.PointAtDistance(step * (i - 1)), curve.PointAtDistance(step * i));
        // A chord is never longer than the arc it spans, so bends shorten it slightly even when
        // the walk is perfectly even. The 2% margin has to cover that as well as the error of the
        // distance lookup.
        EXPECT_NEAR(chord, step, step * 0.02f) << "step " << i;
    }
    // Distances outside the path clamp to its ends: -1 gives exactly the first point, and 1e6
    // gives the last within a small tolerance.
    EXPECT_EQ(curve.PointAtDistance(-1.0f), pts.front());
    EXPECT_LT(glm::distance(curve.PointAtDistance(1e6f), pts.back()), 1e-4f);
    EXPECT_LT(glm::distance(curve.PointAtParameter(1.0f), pts[1]), 1e-5f);

    // A coarse table (as tweens use) measures the same length and still walks nearly evenly.
    SplinePath coarse;
    coarse.SetPoints(pts, PathShape::CatmullRom, 12);
    EXPECT_NEAR(coarse.length(), curve.length(), curve.length() * 1e-4f);
    for (int i = 1; i <= steps; ++i) {
        float chord =
            glm::distance(coarse.PointAtDistance(step * (i - 1)), coarse.PointAtDistance(step * i));
        EXPECT_NEAR(chord, step, step * 0.03f) << "coarse step " << i;
    }
}

TEST(SplinePath, DegeneratePaths) {
    SplinePath empty;
    EXPECT_EQ(empty.length(), 0.0f);
    // With no points there is nothing to clamp to, so the result is the origin. A single point is
    // returned for whatever distance is asked.
    EXPECT_EQ(empty.PointAtDistance(1.0f), glm::vec3(0));
    std::vector<glm::vec3> one{{1, 2, 3}};
    SplinePath single(one);
    EXPECT_EQ(single.PointAtDistance(5.0f), glm::vec3(1, 2, 3));
}

class PathFollowerTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Time::SetTimeScale(1.0f);
        SceneObject* pathObject = SceneObject::Create("Path");
        pathObject->transform().localPosition = {0, 0, 10};
        path = pathObject->AddComponent<SplinePathComponent>();
        // Two legs of 5 make a length of 10. The points are local to the path object at z = 10, so
        // the last one, (5, 0, 5), is (5, 0, 15) in the world.
        std::vector<glm::vec3> pts{{0, 0, 0}, {5, 0, 0}, {5, 0, 5}};
        path->SetLocalPoints(pts, PathShape::Linear);
        follower = SceneObject::Create("Car")->AddComponent<PathFollower>();
        follower->speed = 2.0f;
    }
    void TearDown() override {
        Time::SetTimeScale(1.0f);
        World::Reset();
    }
    SplinePathComponent* path = nullptr;
    PathFollower* follower = nullptr;
};

TEST_F(PathFollowerTest, ReachesTheEndAfterLengthOverSpeedWithinOneFrame) {
    const float dt = 1.0f / 60.0f;
    follower->SetPath(path, 0.0f);
    // SetPath places the follower at the given distance at once, before any tick has run.
    EXPECT_EQ(follower->transform().position(), glm::vec3(0, 0, 10));
    float expected = path->length() / follower->speed;  // 10 / 2 = 5 s
    ASSERT_NEAR(expected, 5.0f, 1e-4f);
    int frames = 0;
    // The frame cap turns a follower that never arrives into a failed check instead of an endless
    // loop.
    while (!follower->atEnd() && frames < 10000) {
        Engine::Tick(dt);
        ++frames;
    }
    // Five seconds at 1/60 is 300 frames. One frame of slack absorbs the rounding of the summed
    // steps.
    EXPECT_NEAR(frames * dt, expected, dt);
    EXPECT_LT(glm::distance(follower->transform().position(), glm::vec3(5, 0, 15)), 1e-4f);
}

TEST_F(PathFollowerTest, FollowsTimeScaleAndStopsWhereItIsWhenCleared) {
    follower->SetPath(path, 0.0f);
    Time::SetTimeScale(0.5f);
    for (int i = 0; i < 10; ++i) Engine::Tick(0.1f);
    // Ten ticks of 0.1 s at half time scale are 0.5 s of game time, which at speed 2 covers a
    // distance of 1.
    EXPECT_NEAR(follower->position(), 1.0f, 1e-4f);
    follower->ClearPath();
    glm::vec3 stopped = follower->transform().position();
    for (int i = 0; i < 10; ++i) Engine::Tick(0.1f);
    // Exact equality holds because a cleared follower must not write its transform at all. It also
    // must not snap back to the start of the path.
    EXPECT_EQ(follower->transform().position(), stopped);
    EXPECT_NEAR(stopped.x, 1.0f, 1e-4f);
}

}  // namespace
