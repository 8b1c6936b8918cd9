// Scales a root canvas with the screen so that a layout made for the reference resolution keeps
// its proportions. The match rule picks the scale: MatchWidthOrHeight follows the width at match
// 0, the height at 1 and a geometric blend between them; Expand takes the smaller of the two, so
// the whole reference rectangle stays on screen at any aspect (a portrait layout in a landscape
// window gains width instead of losing its top and bottom).
//
// Content type "CanvasScaler": {"uiScaleMode": "ScaleWithScreenSize" | "ConstantPixelSize",
// "screenMatchMode": "MatchWidthOrHeight" | "Expand", "referenceResolution": [w, h],
// "matchWidthOrHeight", "scaleFactor", "referencePixelsPerUnit"}.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class UiScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

class CanvasScaler : public Component {
public:
    UiScaleMode uiScaleMode = UiScaleMode::ScaleWithScreenSize;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    glm::vec2 referenceResolution{720.0f, 1280.0f};
    float matchWidthOrHeight = 0.0f;  // MatchWidthOrHeight only
    float scaleFactor = 1.0f;         // ConstantPixelSize only
    float referencePixelsPerUnit = 100.0f;

    // Screen pixels per canvas unit on a screen of `screen` pixels.
    float ScaleFor(const glm::vec2& screen) const;

    static void RegisterContentType();
};

}  // namespace engine
