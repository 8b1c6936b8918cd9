#include "engine/ui/ScrollRect.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"

namespace engine {

RectTransform* ScrollRect::View() {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

void ScrollRect::Limits(glm::vec2& lo, glm::vec2& hi) {
    lo = hi = glm::vec2(0);
    RectTransform* c = content.get();
    RectTransform* v = View();
    if (!c || !v) return;
    // The content's rectangle relative to the viewport at anchored position 0 gives the range
    // that keeps the viewport covered (or the content at its start when it is the smaller).
    const glm::vec2 anchored = c->anchoredPosition();
    const UiRect view = v->rect();
    const auto corners = c->WorldCorners();
    const glm::vec2 cmin = glm::vec2(v->transform().InverseTransformPoint(corners[0])) - anchored;
    const glm::vec2 cmax = glm::vec2(v->transform().InverseTransformPoint(corners[2])) - anchored;
    for (int axis = 0; axis < 2; ++axis) {
        const float viewMin = view.min()[axis], viewMax = view.max()[axis];
        const float excess = (cmax[axis] - cmin[axis]) - (viewMax - viewMin);
        if (excess <= 0) {
            // Smaller than the view: the start edge (top, or left) stays at the view's edge.
            const float p = axis == 1 ? viewMax - cmax[axis] : viewMin - cmin[axis];
            lo[axis] = hi[axis] = p;
        } else {
            lo[axis] = viewMax - cmax[axis];
            hi[axis] = viewMin - cmin[axis];
        }
    }
}

glm::vec2 ScrollRect::normalizedPosition() {
    RectTransform* c = content.get();
    if (!c) return {0, 0};
    glm::vec2 lo, hi;
    Limits(lo, hi);
    const glm::vec2 p = c->anchoredPosition();
    glm::vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        // Content at its highest position shows its bottom (0); at its lowest, its top (1).
        out[axis] = hi[axis] > lo[axis] ? (hi[axis] - p[axis]) / (hi[axis] - lo[axis]) : 1.0f;
    }
    out.x = 1.0f - out.x;
    return out;
}

void ScrollRect::SetNormalizedPosition(const glm::vec2& position) {
    RectTransform* c = content.get();
    if (!c) return;
    glm::vec2 lo, hi;
    Limits(lo, hi);
    glm::vec2 p = c->anchoredPosition();
    if (horizontal) p.x = hi.x + (lo.x - hi.x) * (1.0f - glm::clamp(position.x, 0.f, 1.f));
    if (vertical) p.y = hi.y - (hi.y - lo.y) * glm::clamp(position.y, 0.f, 1.f);
    c->SetAnchoredPosition(p);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::Scroll(const glm::vec2& delta) {
    RectTransform* c = content.get();
    if (!c) return;
    glm::vec2 lo, hi;
    Limits(lo, hi);
    glm::vec2 p = c->anchoredPosition();
    if (horizontal) p.x = glm::clamp(p.x + delta.x, lo.x, hi.x);
    if (vertical) p.y = glm::clamp(p.y + delta.y, lo.y, hi.y);
    c->SetAnchoredPosition(p);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData&) {}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* v = View();
    if (!v) return;
    // Screen pixels (y down) to the viewport's units (y up).
    const glm::vec2 from = v->ScreenToLocal(e.position - e.delta);
    const glm::vec2 to = v->ScreenToLocal(e.position);
    Scroll(to - from);
}

void ScrollRect::RegisterContentType() {
    ComponentRegistry::Register<ScrollRect>(
        "ScrollRect", [](ScrollRect& s, const nlohmann::json& f, ContentContext& ctx) {
            s.horizontal = f.value("horizontal", s.horizontal);
            s.vertical = f.value("vertical", s.vertical);
            if (auto* r = ctx.FieldComponent<RectTransform>(f, "content", "RectTransform")) {
                s.content = r;
            }
            if (auto* r = ctx.FieldComponent<RectTransform>(f, "viewport", "RectTransform")) {
                s.viewport = r;
            }
        });
}

}  // namespace engine
