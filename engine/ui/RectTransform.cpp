/*
 * Positions rectangles against their parents and converts points between local, world and screen
 * space. The anchored position and the transform's local position describe the same place, linked
 * by reference_, the anchor point in the parent's space. Layout rebuilds that link when a parent's
 * size changes, and written_ reveals moves made directly on the transform. Point conversions first
 * lay out the chain of ancestors, so they see current positions.
 */
#include "engine/ui/RectTransform.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiContent.h"

namespace engine {

glm::vec2 RectTransform::anchoredPosition() const {
    const glm::vec2 local(transform().localPosition);
    // Someone moved the transform since the last layout: the anchored position moved with it.
    if (local != written_) return local - reference_;
    return anchored_;
}

void RectTransform::SetAnchoredPosition(const glm::vec2& position) {
    anchored_ = position;
    // Depends on the anchors, the pivot and the parent's size, so set those before calling this.
    // Depth is left alone.
    reference_ = AnchorReference();
    written_ = reference_ + anchored_;
    transform().localPosition = glm::vec3(written_, transform().localPosition.z);
}

glm::vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - sizeDelta * pivot;
}
glm::vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta * (glm::vec2(1.0f) - pivot);
}

void RectTransform::SetOffsetMin(const glm::vec2& offset) {
    // Read before sizeDelta changes, to hold the opposite edge still. With pivot 0.5 and offsets
    // -50 and 50, a new minimum of -20 gives size 70 and position 15, so the maximum is still 50.
    const glm::vec2 max = offsetMax();
    sizeDelta = max - offset;
    SetAnchoredPosition(offset + sizeDelta * pivot);
}

void RectTransform::SetOffsetMax(const glm::vec2& offset) {
    const glm::vec2 min = offsetMin();
    sizeDelta = offset - min;
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void RectTransform::Stretch(const glm::vec2& insetMin, const glm::vec2& insetMax) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // Insets of 10 and 20 give -30, so a 200-wide parent yields a width of 170.
    sizeDelta = -(insetMin + insetMax);
    SetAnchoredPosition(insetMin + sizeDelta * pivot);
}

glm::vec2 RectTransform::ParentSize(glm::vec2* parentPivot) const {
    SceneObject* parent = sceneObject().parent();
    const RectTransform* p = parent ? parent->GetComponent<RectTransform>() : nullptr;
    // With no parent rectangle the anchors contribute nothing and sizeDelta is the whole size.
    if (!p) {
        if (parentPivot) *parentPivot = glm::vec2(0.5f);
        return glm::vec2(0.0f);
    }
    if (parentPivot) *parentPivot = p->pivot;
    return p->size();
}

UiRect RectTransform::rect() const {
    glm::vec2 size = sizeDelta;
    // A root canvas takes its size from the screen and ignores its own sizeDelta and anchors.
    if (const Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        size = canvas->ScreenSizeInCanvasUnits();
    } else {
        // Anchors 0.25 to 0.75 in a 400-wide parent with sizeDelta 20 give 200 + 20 = 220.
        size += ParentSize(nullptr) * (anchorMax - anchorMin);
    }
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const float parent = ParentSize(nullptr)[axis];
    // Inverse of the sum in rect(): a width of 100 under a 400-wide parent with full anchors needs
    // -300. Axis 0 is x and 1 is y.
    sizeDelta[axis] = size - parent * (anchorMax[axis] - anchorMin[axis]);
}

glm::vec2 RectTransform::AnchorReference() const {
    glm::vec2 parentPivot;
    const glm::vec2 parent = ParentSize(&parentPivot);
    // Spread anchors are reduced to one point by the pivot. With both at 1 in a 400-wide parent of
    // pivot 0.5, the result is -200 + 400 = 200, the parent's right edge.
    const glm::vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
    return -parentPivot * parent + anchor * parent;
}

void RectTransform::Layout() {
    if (Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        canvas->PlaceOnScreen();
        // Recording the canvas's own placement as the reference makes its anchored position read
        // zero.
        written_ = glm::vec2(transform().localPosition);
        reference_ = written_;
        anchored_ = {0, 0};
        return;
    }
    // Not a no-op: the argument is read against the old reference, picking up any outside move,
    // then written back against a fresh one.
    SetAnchoredPosition(anchoredPosition());
}

void RectTransform::LayoutTree(SceneObject& root) {
    // Objects without a RectTransform are passed through, and their children are still laid out.
    if (auto* r = root.GetComponent<RectTransform>()) r->Layout();
    for (const auto& child : root.children()) LayoutTree(*child);
}

void RectTransform::LayoutPath() {
    if (SceneObject* parent = sceneObject().parent()) {
        // The recursion lays out the topmost ancestor first and this object last; siblings are not
        // touched.
        if (auto* p = parent->GetComponentInParent<RectTransform>()) p->LayoutPath();
    }
    Layout();
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() {
    LayoutPath();
    const UiRect r = rect();
    const Transform& t = transform();
    // Order is bottom left, top left, top right, bottom right.
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0}),
            t.TransformPoint({r.x + r.width, r.y, 0})};
}

glm::vec2 RectTransform::ScreenCenter() {
    LayoutPath();
    const UiRect r = rect();
    return LocalToScreen({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
}

bool RectTransform::ContainsScreenPoint(const glm::vec2& screen) {
    return rect().Contains(ScreenToLocal(screen));
}

glm::vec2 RectTransform::ScreenToLocal(const glm::vec2& screen) {
    LayoutPath();
    return glm::vec2(transform().InverseTransformPoint(ScreenToWorld(screen)));
}

glm::vec2 RectTransform::LocalToScreen(const glm::vec2& local) {
    LayoutPath();
    return WorldToScreen(transform().TransformPoint({local, 0.0f}));
}

glm::vec3 RectTransform::ScreenToWorld(const glm::vec2& screen) {
    // Screen y runs down and world y up: at height 600, screen y 100 is world y 500. UI points lie
    // on the z = 0 plane.
    return {screen.x, float(Screen::height()) - screen.y, 0.0f};
}

glm::vec2 RectTransform::WorldToScreen(const glm::vec3& world) {
    return {world.x, float(Screen::height()) - world.y};
}

void RectTransform::RegisterContentType() {
    ComponentRegistry::Register<RectTransform>(
        "RectTransform", [](RectTransform& r, const nlohmann::json& f, ContentContext&) {
            r.anchorMin = ui::ReadVec2(f, "anchorMin", r.anchorMin);
            r.anchorMax = ui::ReadVec2(f, "anchorMax", r.anchorMax);
            // The single "anchor" overrides both separate ones.
            if (f.contains("anchor")) r.anchorMin = r.anchorMax = ui::ReadVec2(f, "anchor", {});
            r.pivot = ui::ReadVec2(f, "pivot", r.pivot);
            r.sizeDelta = ui::ReadVec2(f, "size", r.sizeDelta);
            // Comes last because placement uses the pivot, anchors and size read above. Stretching
            // replaces the anchors and size and ignores "position".
            if (f.value("stretch", false)) {
                r.Stretch(ui::ReadVec2(f, "insetMin", {0, 0}), ui::ReadVec2(f, "insetMax", {0, 0}));
            } else {
                r.SetAnchoredPosition(ui::ReadVec2(f, "position", {0, 0}));
            }
        });
}

}  // namespace engine
