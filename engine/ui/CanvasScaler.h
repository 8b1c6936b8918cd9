// Scales a root canvas with the screen so that a layout made for the reference resolution keeps
// its proportions: match 0 follows the width, 1 the height, between them a geometric blend.
//
// Content type "CanvasScaler": {"uiScaleMode": "ScaleWithScreenSize" | "ConstantPixelSize",
// "referenceResolution": [w, h], "matchWidthOrHeight", "scaleFactor",
// "referencePixelsPerUnit"}.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class UiScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
public:
    UiScaleMode uiScaleMode = UiScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{720.0f, 1280.0f};
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;  // ConstantPixelSize only
    float referencePixelsPerUnit = 100.0f;

    // Screen pixels per canvas unit on a screen of `screen` pixels.
    float ScaleFor(const glm::vec2& screen) const;

    static void RegisterContentType();
};

}  // namespace engine
