/*
 * Walks the draw-root canvases in sorted order and reports each enabled graphic with the clip,
 * alpha and input flags gathered on the way down to it. Walk lays out the root canvases, seeds a
 * Context from the ancestors of each draw root, then Visit recurses through the children. A nested
 * overriding canvas is skipped by its parent's walk and gets a turn as a draw root.
 */
#include "engine/ui/UiTraversal.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"

namespace engine {

namespace {

// Passed by value down the tree, so what one object changes reaches its descendants but not its
// siblings.
struct Context {
    Canvas* canvas;
    int order;
    std::optional<UiRect> clip;
    float alpha;
    bool raycastable;
    bool interactable;
};

// No first rectangle means unclipped, so the second is taken whole. Rectangles that don't meet
// give a zero size, not an empty optional: x spans 0 to 10 and 20 to 30 give lo 20, hi 10, width
// 0.
std::optional<UiRect> Intersect(const std::optional<UiRect>& a, const UiRect& b) {
    if (!a) return b;
    const glm::vec2 lo = glm::max(a->min(), b.min()), hi = glm::min(a->max(), b.max());
    const glm::vec2 size = glm::max(hi - lo, glm::vec2(0));
    return UiRect{lo.x, lo.y, size.x, size.y};
}

// Takes the axis-aligned box around the corners, so a rotated mask clips to its bounding box.
UiRect WorldRect(RectTransform& r) {
    const auto c = r.WorldCorners();
    glm::vec2 lo(c[0]), hi(c[0]);
    for (const auto& p : c) {
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void Visit(SceneObject& object, Context ctx, bool isRoot,
           const std::function<void(const UiVisit&)>& visit) {
    if (!object.activeSelf()) return;
    if (!isRoot) {
        if (Canvas* c = object.GetComponent<Canvas>(); c && c->enabled()) {
            // An overriding canvas draws in its own turn; one that does not joins this one.
            if (c->overrideSorting) return;
        }
    }
    if (auto* g = object.GetComponent<GraphicRaycaster>(); g && g->enabled()) {
        ctx.raycastable = true;
    }
    // Runs after the raycaster check, so on an object with both, a group that doesn't block
    // raycasts wins.
    if (auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
        ctx.alpha *= group->alpha;
        if (!group->blocksRaycasts) ctx.raycastable = false;
        if (!group->interactable) ctx.interactable = false;
    }
    Mask* mask = object.GetComponent<Mask>();
    if (mask && !mask->enabled()) mask = nullptr;
    for (Graphic* g : object.GetComponents<Graphic>()) {
        if (!g->enabled()) continue;
        if (mask && !mask->showMaskGraphic) continue;
        visit({g, ctx.canvas, ctx.order, ctx.clip, ctx.alpha, ctx.raycastable && g->raycastTarget,
               ctx.interactable});
    }
    // Narrowed after the object's own graphics were visited, so the mask cuts its children but not
    // itself.
    if (mask) {
        if (auto* r = object.GetComponent<RectTransform>())
            ctx.clip = Intersect(ctx.clip, WorldRect(*r));
    }
    for (const auto& child : object.children()) Visit(*child, ctx, false, visit);
}

// Starts at the parent because Visit checks the object's own raycaster.
bool HasRaycasterAbove(SceneObject& object) {
    for (SceneObject* o = object.parent(); o; o = o->parent()) {
        if (auto* g = o->GetComponent<GraphicRaycaster>(); g && g->enabled()) return true;
    }
    return false;
}

}  // namespace

void UiTraversal::Walk(const std::function<void(const UiVisit&)>& visit) {
    const std::vector<Canvas*> roots = Canvas::SortedDrawRoots();
    // Layout is a pass of its own, finished before the second loop reads mask corners.
    for (Canvas* c : roots) {
        if (c->isRootCanvas()) RectTransform::LayoutTree(c->sceneObject());
    }
    for (Canvas* c : roots) {
        SceneObject& object = c->sceneObject();
        Context ctx{c,    c->EffectiveSortingOrder(), std::nullopt,
                    1.0f, HasRaycasterAbove(object),  true};
        // Groups and masks above an overriding canvas still apply to it.
        for (SceneObject* o = object.parent(); o; o = o->parent()) {
            if (auto* group = o->GetComponent<CanvasGroup>(); group && group->enabled()) {
                ctx.alpha *= group->alpha;
                if (!group->blocksRaycasts) ctx.raycastable = false;
                if (!group->interactable) ctx.interactable = false;
            }
            if (auto* m = o->GetComponent<Mask>(); m && m->enabled()) {
                if (auto* r = o->GetComponent<RectTransform>())
                    ctx.clip = Intersect(ctx.clip, WorldRect(*r));
            }
        }
        Visit(object, ctx, true, visit);
    }
}

}  // namespace engine
