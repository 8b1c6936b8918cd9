// The canvas scaler's match rules: width, height or a blend of the two, and Expand, which keeps
// the whole reference rectangle on screen at any aspect.
#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"

namespace {

using engine::CanvasScaler;
using engine::ScreenMatchMode;

struct ScaleCase {
    ScreenMatchMode mode;
    float match;
    glm::vec2 screen;
    float scale;
};

class CanvasScalerTable : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScalerTable, PicksTheScaleOfItsMatchRule) {
    const ScaleCase& c = GetParam();
    CanvasScaler scaler;  // 720 x 1280 reference
    scaler.screenMatchMode = c.mode;
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ScaleFor(c.screen), c.scale, 1e-4f)
        << c.screen.x << " x " << c.screen.y << " match " << c.match;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CanvasScalerTable,
    ::testing::Values(
        // Width only: a landscape window keeps the full width and loses height.
        ScaleCase{ScreenMatchMode::MatchWidthOrHeight, 0, {800, 600}, 800.0f / 720},
        ScaleCase{ScreenMatchMode::MatchWidthOrHeight, 1, {800, 600}, 600.0f / 1280},
        // Twice as wide and as tall as the reference in log space: the blend halves it.
        ScaleCase{ScreenMatchMode::MatchWidthOrHeight, 0.5f, {1440, 1280}, 1.41421356f},
        // Expand: the smaller ratio, so both reference sides fit.
        ScaleCase{ScreenMatchMode::Expand, 0, {450, 800}, 0.625f},
        ScaleCase{ScreenMatchMode::Expand, 0, {800, 600}, 600.0f / 1280},
        ScaleCase{ScreenMatchMode::Expand, 0, {200, 4096}, 200.0f / 720},
        ScaleCase{ScreenMatchMode::Expand, 1, {4096, 200}, 200.0f / 1280}));

}  // namespace
