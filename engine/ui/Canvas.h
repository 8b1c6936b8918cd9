// A canvas: the root of a UI tree drawn and hit in one sorting order, or a nested canvas that
// overrides the order of its part of the tree.
//
// A root canvas (no canvas above it) covers the screen: its rectangle is the screen size divided
// by the scale factor of its CanvasScaler, centred on the screen. Draw order: canvases by sorting
// order (a nested canvas without override sorting shares its parent's), then the hierarchy,
// parents before children and siblings in order. Content type "Canvas": {"renderMode":
// "ScreenSpaceCamera" | "ScreenSpaceOverlay", "overrideSorting", "sortingOrder", "planeDistance"}.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class UiCamera;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceCamera;
    Ref<UiCamera> worldCamera;
    float planeDistance = 100.0f;
    bool overrideSorting = false;
    int sortingOrder = 0;

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The order this canvas draws in: its own when it is a root or overrides sorting, else its
    // parent canvas's.
    int EffectiveSortingOrder() const;
    // UI units per screen pixel inverse: the root's CanvasScaler factor (1 without a scaler).
    float scaleFactor() const;
    glm::vec2 ScreenSizeInCanvasUnits() const;
    // Root canvases: centre on the screen at the scale factor.
    void PlaceOnScreen();

    // Active and enabled canvases that are roots or override sorting, in the order they draw.
    static std::vector<Canvas*> SortedDrawRoots();

    static void RegisterContentType();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
