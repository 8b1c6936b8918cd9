// Walks the UI in draw order: canvases by sorting order, then each canvas's tree parents first.
// The renderer and the event system share it, so what is drawn on top is what a touch hits.
#pragma once

#include <functional>
#include <optional>

#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;
class Graphic;

struct UiVisit {
    Graphic* graphic;
    Canvas* drawCanvas;  // the canvas whose sorting order it draws in
    int sortingOrder;
    std::optional<UiRect> clip;  // world-space mask rectangle, if a mask is above it
    float alpha;                 // product of the canvas groups above it
    bool raycastable;            // a raycaster covers it and no canvas group blocks it
    bool interactable;           // no canvas group above it turned interaction off
};

class UiTraversal {
public:
    // Lays out every canvas, then calls `visit` for each active, enabled graphic in draw order.
    static void Walk(const std::function<void(const UiVisit&)>& visit);
};

}  // namespace engine
