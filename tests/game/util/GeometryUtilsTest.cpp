// Tests of the Bezier curve, the vector shortcuts, the level formulas and the polygon test.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <stdexcept>

#include "game/util/Bezier.h"
#include "game/util/Extend.h"
#include "game/util/Formutils.h"
#include "game/util/SceneObjectExtension.h"

namespace {

// Checks pure geometry and level formulas against results that can be worked out by hand. Points
// on a curve are compared by distance with a small tolerance, because blending rounds, while end
// points, component shortcuts and whole-number results must match exactly. No state is shared, so
// the tests can run in any order.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(glm::distance(a, b), 0.0f, 1e-5f) << a.x << "," << a.y << "," << a.z;
}

TEST(BezierTest, EndsAreExactAndTheMiddleBends) {
    // The arguments are start, end, control point and duration.
    const Bezier curve({0, 0, 0}, {4, 0, 0}, {2, 4, 0}, 2.0f);
    // Times before 0 give the start, and times past the duration of 2 give the end.
    EXPECT_EQ(curve.GetPointAt(-1.0f), glm::vec3(0, 0, 0));
    EXPECT_EQ(curve.GetPointAt(0.0f), glm::vec3(0, 0, 0));
    EXPECT_EQ(curve.GetPointAt(2.0f), glm::vec3(4, 0, 0));
    EXPECT_EQ(curve.GetPointAt(9.0f), glm::vec3(4, 0, 0));
    // The weights at half time are 1/4, 1/2 and 1/4: x is 0.5 × 2 + 0.25 × 4 = 2 and y is 0.5 × 4
    // = 2.
    ExpectNear(curve.GetPointAt(1.0f), {2, 2, 0});  // half way: a quarter of the control height
}

TEST(BezierTest, ControlPointAtTheMidpointGivesConstantSpeed) {
    const Bezier line({1, 1, 1}, {5, 1, 9}, {3, 1, 5}, 4.0f);
    for (float s : {0.5f, 1.0f, 2.5f, 3.0f}) {
        ExpectNear(line.GetPointAt(s), glm::vec3(1, 1, 1) + (s / 4.0f) * glm::vec3(4, 0, 8));
    }
    // A duration of zero gives the end point, even at time 0.
    EXPECT_EQ(Bezier({0, 0, 0}, {1, 2, 3}, {0, 5, 0}, 0.0f).GetPointAt(0.0f), glm::vec3(1, 2, 3));
}

TEST(ExtendTest, ComponentShortcuts) {
    const glm::vec3 v(1, 2, 3);
    EXPECT_EQ(Extend::WithX(v, 9), glm::vec3(9, 2, 3));
    EXPECT_EQ(Extend::WithY(v, 9), glm::vec3(1, 9, 3));
    EXPECT_EQ(Extend::WithZ(v, 9), glm::vec3(1, 2, 9));
    EXPECT_EQ(Extend::WithX(glm::vec2(1, 2), 9), glm::vec2(9, 2));
    EXPECT_EQ(Extend::WithY(glm::vec2(1, 2), 9), glm::vec2(1, 9));
    EXPECT_EQ(Extend::XY(v), glm::vec2(1, 2));
    EXPECT_EQ(Extend::XZ(v), glm::vec2(1, 3));
    EXPECT_EQ(Extend::YZ(v), glm::vec2(2, 3));
    // The new value takes the named place and the old ones keep their order around it.
    EXPECT_EQ(Extend::AddX(glm::vec2(1, 2), 9), glm::vec3(9, 1, 2));
    EXPECT_EQ(Extend::AddY(glm::vec2(1, 2), 9), glm::vec3(1, 9, 2));
    EXPECT_EQ(Extend::AddZ(glm::vec2(1, 2), 9), glm::vec3(1, 2, 9));
}

TEST(FormutilsTest, LevelFormulas) {
    EXPECT_FLOAT_EQ(Formutils::GetFloatLinear(3, 2.5f, 1.0f), 8.5f);
    // a and b are cut to integers first: 1000 × 3 + 5.
    EXPECT_EQ(Formutils::GetBigInterLinear(3, 1000.7f, 5.9f), 3005);
    // Cutting goes towards zero: -10.5 becomes -10 and -0.5 becomes 0, so 2 × -10 + 0 = -20.
    EXPECT_EQ(Formutils::GetBigInterLinear(2, -10.5f, -0.5f), -20);
    EXPECT_EQ(Formutils::GetExp(2, 3.0f, 0.5f), 8);  // e × 3 = 8.15
    // At level 0 the power is 1 whatever the rate, and 7.9 is cut to 7.
    EXPECT_EQ(Formutils::GetExp(0, 7.9f, 100.0f), 7);
    // e to the 1000th is beyond the range of a double, which is reported instead of returned.
    EXPECT_THROW(Formutils::GetExp(1000, 1.0f, 1.0f), std::overflow_error);
}

TEST(IsInAreaTest, EvenOddOnTheGroundPlane) {
    // The corners differ in height on purpose; only x and z count.
    const std::vector<glm::vec3> square = {{0, 0, 0}, {4, 5, 0}, {4, 0, 4}, {0, -5, 4}};
    EXPECT_TRUE(SceneObjectExtension::IsInArea(square, {2, 100, 2}));  // height does not matter
    EXPECT_FALSE(SceneObjectExtension::IsInArea(square, {5, 0, 2}));
    EXPECT_FALSE(SceneObjectExtension::IsInArea(square, {2, 0, -1}));
    EXPECT_FALSE(SceneObjectExtension::IsInArea({}, {0, 0, 0}));
    // An L shape: the notch is outside.
    const std::vector<glm::vec3> ell = {{0, 0, 0}, {4, 0, 0}, {4, 0, 2},
                                        {2, 0, 2}, {2, 0, 4}, {0, 0, 4}};
    EXPECT_TRUE(SceneObjectExtension::IsInArea(ell, {1, 0, 3}));
    EXPECT_TRUE(SceneObjectExtension::IsInArea(ell, {3, 0, 1}));
    // At z = 3 the outline is crossed at x = 0 and x = 2. Both lie to the left of x = 3, an even
    // count, so the point is outside.
    EXPECT_FALSE(SceneObjectExtension::IsInArea(ell, {3, 0, 3}));
}

}  // namespace
