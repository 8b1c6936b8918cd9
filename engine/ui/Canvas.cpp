/*
 * Keeps a list of the enabled canvases and answers questions about draw order and scale by
 * climbing from a canvas to the canvases above it. Nothing found on the climb is stored, so a
 * change of parent or of sorting fields shows in the next call. SortedDrawRoots filters and sorts
 * that list, while PlaceOnScreen writes the root's scale into its transform.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

namespace {
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
// The search starts at the parent object, so a canvas is not found as its own parent; the climbing
// loops end where this returns null.
Canvas* ParentCanvas(const Canvas& c) {
    SceneObject* parent = c.sceneObject().parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}
}  // namespace

void Canvas::OnEnable() {
    Enabled().push_back(this);
}
void Canvas::OnDisable() {
    std::erase(Enabled(), this);
}

bool Canvas::isRootCanvas() const {
    return ParentCanvas(*this) == nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* p = ParentCanvas(*c)) c = p;
    return c;
}

// Climbs until a canvas overrides sorting or has no parent. A nested canvas with sortingOrder 9
// and no override under a root of order 5 gives 5; with the override it gives 9.
int Canvas::EffectiveSortingOrder() const {
    const Canvas* c = this;
    while (!c->overrideSorting) {
        const Canvas* p = ParentCanvas(*c);
        if (!p) break;
        c = p;
    }
    return c->sortingOrder;
}

float Canvas::scaleFactor() const {
    const Canvas* root = this;
    while (const Canvas* p = ParentCanvas(*root)) root = p;
    // Only the root's scaler counts; one on a nested canvas has no effect here.
    const auto* scaler = root->GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFor(Screen::size()) : 1.0f;
}

// A 1440 by 2560 screen at scale 2 gives 720 by 1280 units.
glm::vec2 Canvas::ScreenSizeInCanvasUnits() const {
    return Screen::size() / scaleFactor();
}

void Canvas::PlaceOnScreen() {
    const float scale = scaleFactor();
    transform().localPosition = {Screen::size() * 0.5f, 0.0f};
    transform().localScale = glm::vec3(scale, scale, 1.0f);
    transform().localRotation = glm::quat(1, 0, 0, 0);
}

std::vector<Canvas*> Canvas::SortedDrawRoots() {
    std::vector<Canvas*> out;
    for (Canvas* c : Enabled()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->isRootCanvas() || c->overrideSorting) out.push_back(c);
    }
    // Equal orders keep the order the canvases were enabled in.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        return a->EffectiveSortingOrder() < b->EffectiveSortingOrder();
    });
    return out;
}

void Canvas::RegisterContentType() {
    ComponentRegistry::Register<Canvas>(
        "Canvas", [](Canvas& c, const nlohmann::json& f, ContentContext& ctx) {
            const std::string mode = f.value("renderMode", std::string("ScreenSpaceCamera"));
            if (mode == "ScreenSpaceOverlay") {
                c.renderMode = CanvasRenderMode::ScreenSpaceOverlay;
            } else if (mode == "ScreenSpaceCamera") {
                c.renderMode = CanvasRenderMode::ScreenSpaceCamera;
            } else {
                // A missing renderMode means ScreenSpaceCamera, but a misspelt one stops the load
                // here.
                throw std::runtime_error("unknown renderMode \"" + mode + "\"");
            }
            c.overrideSorting = f.value("overrideSorting", c.overrideSorting);
            c.sortingOrder = f.value("sortingOrder", c.sortingOrder);
            c.planeDistance = f.value("planeDistance", c.planeDistance);
        });
}

}  // namespace engine
