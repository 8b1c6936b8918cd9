// Layout: anchors, pivots and offsets on the game's screen sizes, through a resize, and the
// world <-> screen conversions.
#include <gtest/gtest.h>

#include "UiFixture.h"

using namespace uitest;

namespace {

struct LayoutCase {
    const char* name;
    // On an axis where the anchors differ, size is added to the span between them: -40 on a
    // full-width bar gives 720 - 40 = 680. Where they coincide it is the size itself. The position
    // places the pivot relative to the anchors, with y up.
    glm::vec2 anchorMin, anchorMax, pivot, size, position;
    // Expected screen rectangle (origin top left) at 720 x 1280 canvas units; screens scale it
    // by width / 720.
    glm::vec2 topLeft, extent;
};

// GoogleTest prints parameters through this operator, so a failure shows the case name instead of
// raw bytes.
std::ostream& operator<<(std::ostream& os, const LayoutCase& c) {
    return os << c.name;
}

// In bottom_right_pivot the pivot is the lower right corner, 10 left of and 30 above the canvas
// corner. The right edge is at 710 and the bottom at 1250, so the top left is (710 - 120, 1250 -
// 60) = (590, 1190).
const LayoutCase kCases[] = {
    {"centre",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {200, 100},
     {0, 0},
     {260, 590},
     {200, 100}},
    {"top_left_corner", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -20}, {10, 20}, {100, 50}},
    {"bottom_right_pivot", {1, 0}, {1, 0}, {1, 0}, {120, 60}, {-10, 30}, {590, 1190}, {120, 60}},
    {"stretched_top_bar", {0, 1}, {1, 1}, {0.5f, 1}, {-40, 150}, {0, -10}, {20, 10}, {680, 150}},
    {"full_stretch_inset",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {-100, -200},
     {0, 0},
     {50, 100},
     {620, 1080}},
    {"bottom_strip_offset", {0, 0}, {1, 0}, {0.5f, 0}, {0, 200}, {0, 20}, {0, 1060}, {720, 200}},
};

// The fixture already derives from ::testing::Test through UiTest, so it adds only the parameter
// interface; TestWithParam would bring in a second Test base.
class LayoutTable : public UiTest,
                    public ::testing::WithParamInterface<std::tuple<LayoutCase, glm::ivec2>> {};

TEST_P(LayoutTable, AnchorsAndPivotsPlaceTheRectangle) {
    const auto& [c, screen] = GetParam();
    // The screen size is set before the rectangle is made, so it is laid out for the size under
    // test.
    Screen::Set(screen.x, screen.y);
    RectTransform* r = Rect(c.name, c.anchorMin, c.anchorMax, c.pivot, c.size, c.position);
    // Match width: canvas units are screen width / 720; the height follows the aspect.
    const float scale = float(screen.x) / 720.0f;
    const float canvasHeight = float(screen.y) / scale;
    const auto corners = r->WorldCorners();
    // Corners run clockwise from the bottom left: 1 is the top left and 3 the bottom right.
    const glm::vec2 tl = RectTransform::WorldToScreen(corners[1]);
    const glm::vec2 br = RectTransform::WorldToScreen(corners[3]);
    // Expected top-left y was given for a 1280-unit-tall canvas; bottom anchors move with it.
    glm::vec2 expectTl = c.topLeft;
    // At 720 x 1600 the canvas is 320 units taller, so the bottom strip's top moves from 1060 to
    // 1380.
    if (c.anchorMax.y < 0.5f) expectTl.y += canvasHeight - 1280.0f;
    // Centred rectangles move by half the extra height: at 720 x 1600 the top goes from 590 to
    // 750.
    if (c.anchorMin.y == 0.5f && c.anchorMax.y == 0.5f) expectTl.y += (canvasHeight - 1280.0f) / 2;
    glm::vec2 extent = c.extent;
    // A rectangle stretched from bottom to top keeps its margins and takes up all the extra
    // height: 1080 becomes 1400.
    if (c.anchorMin.y == 0 && c.anchorMax.y == 1) extent.y += canvasHeight - 1280.0f;
    EXPECT_NEAR(tl.x, expectTl.x * scale, 0.01f);
    EXPECT_NEAR(tl.y, expectTl.y * scale, 0.01f);
    EXPECT_NEAR(br.x - tl.x, extent.x * scale, 0.01f);
    EXPECT_NEAR(br.y - tl.y, extent.y * scale, 0.01f);
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<LayoutCase, glm::ivec2>>& info) {
    const LayoutCase& c = std::get<0>(info.param);
    const glm::ivec2 s = std::get<1>(info.param);
    // Test names may hold only letters, digits and underscores, which is why the case names use
    // underscores and the size is joined with an x.
    return std::string(c.name) + "_" + std::to_string(s.x) + "x" + std::to_string(s.y);
}

// Six cases on four screens make 24 tests. The first three screens share the 9:16 shape, so only
// 720 x 1600 exercises the height corrections.
INSTANTIATE_TEST_SUITE_P(
    Screens, LayoutTable,
    ::testing::Combine(::testing::ValuesIn(kCases),
                       ::testing::Values(glm::ivec2(450, 800), glm::ivec2(720, 1280),
                                         glm::ivec2(1080, 1920), glm::ivec2(720, 1600))),
    CaseName);

TEST_F(UiTest, ResizeKeepsAnchoredPositionAndStretchMargins) {
    Screen::Set(720, 1280);
    RectTransform* corner = Rect("Corner", {1, 1}, {1, 1}, {1, 1}, {100, 100}, {-10, -10});
    RectTransform* bar = Rect("Bar", {0, 0}, {1, 0}, {0.5f, 0}, {-20, 80}, {0, 5});
    RectTransform* child =
        Rect("Child", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {3, 4}, &bar->sceneObject());
    Screen::Set(1080, 2340);  // a taller phone: canvas 720 x 1560
    // The layout is run by hand because no tick happens between the resize and the checks.
    RectTransform::LayoutTree(*root);
    EXPECT_EQ(corner->anchoredPosition(), glm::vec2(-10, -10));
    // The scale is 1080 / 720 = 1.5, so the 10-unit margin becomes 15 pixels.
    EXPECT_NEAR(RectTransform::WorldToScreen(corner->WorldCorners()[2]).x, 1080 - 15, 0.01f);
    EXPECT_NEAR(RectTransform::WorldToScreen(corner->WorldCorners()[2]).y, 15, 0.01f);
    EXPECT_NEAR(bar->size().x, 700, 0.01f);
    EXPECT_EQ(bar->offsetMin(), glm::vec2(10, 5));
    // The offsets are measured from the anchors to the edges: the right edge is 10 inside, and the
    // top is 5 + 80 = 85 above the bottom.
    EXPECT_EQ(bar->offsetMax(), glm::vec2(-10, 85));
    // The child sits 4 units above the bar's lower edge, which is itself 5 above the screen's, so
    // the margins add up to 9 units, or 13.5 pixels.
    EXPECT_NEAR(RectTransform::WorldToScreen(child->WorldCorners()[0]).y, 2340 - (5 + 4) * 1.5f,
                0.01f);
}

TEST_F(UiTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* r = Rect("R", {0, 0}, {0, 0}, {0.5f, 0.5f}, {50, 50}, {100, 100});
    r->transform().localPosition += glm::vec3(25, 0, 0);  // as a tween would
    EXPECT_EQ(r->anchoredPosition(), glm::vec2(125, 100));
    Screen::Set(900, 1600);
    RectTransform::LayoutTree(*root);
    // The moved position has become the anchored one, so a new layout keeps 125 instead of
    // returning to 100.
    EXPECT_EQ(r->anchoredPosition(), glm::vec2(125, 100));
}

TEST_F(UiTest, OffsetsAndSizeSettersAgree) {
    RectTransform* r = Rect("R", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    r->SetOffsetMin({10, 20});
    r->SetOffsetMax({-30, -40});
    EXPECT_EQ(r->offsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(r->offsetMax(), glm::vec2(-30, -40));
    // The inset is 10 on the left and 30 on the right, which takes 40 off the canvas width.
    EXPECT_NEAR(r->size().x, 720 - 40, 1e-3f);
    // Axis 0 is the width. The anchors stay stretched, so the setter has to make up the difference
    // between their 720 span and 300.
    r->SetSizeWithCurrentAnchors(0, 300);
    EXPECT_NEAR(r->size().x, 300, 1e-3f);
    const glm::vec2 p = r->ScreenCenter();
    EXPECT_TRUE(r->ContainsScreenPoint(p));
    // Converting a pixel to local space and back must return the same pixel, within float error.
    EXPECT_NEAR(glm::length(r->LocalToScreen(r->ScreenToLocal({12, 34})) - glm::vec2(12, 34)), 0,
                1e-3f);
}

}  // namespace
