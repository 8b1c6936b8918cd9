/*
 * Turns a press or drag position into a number within a range and shows that number by moving the
 * anchors of two rectangles. Pointer events become a fraction of the track, which
 * SetNormalizedValue maps into the range and SetValue stores, redraws and then announces. Content
 * loading also goes through SetValue, but silently. The rectangles follow value_, the limits and
 * the direction only when Start or SetValue runs, so assigning one of those public fields does not
 * move them by itself.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"

namespace engine {

void Slider::Start() {
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero below; it counts as the start of the track.
    if (maxValue == minValue) return 0.0f;
    return glm::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue + (maxValue - minValue) * glm::clamp(t, 0.0f, 1.0f));
}

void Slider::SetValue(float v, bool notify) {
    // The limits may be given in either order: with minValue 10 and maxValue 0 the value still
    // stays in 0..10, and 7.5 normalizes to 0.25.
    v = glm::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    // Compared after clamping and rounding, so dragging from 3.1 to 3.4 with whole numbers raises
    // no event.
    const bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    // Raised last, so that listeners see the new value() and the rectangles already moved.
    if (changed && notify) onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const bool vertical =
        direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reversed =
        direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    if (RectTransform* fill = fillRect.get()) {
        glm::vec2 lo = fill->anchorMin, hi = fill->anchorMax;
        // Only the sliding axis is touched. At t = 0.25 the fill spans 0..0.25, or 0.75..1 when
        // reversed.
        lo[axis] = reversed ? 1 - t : 0;
        hi[axis] = reversed ? 1 : t;
        fill->anchorMin = lo;
        fill->anchorMax = hi;
        fill->Layout();
    }
    if (RectTransform* handle = handleRect.get()) {
        glm::vec2 lo = handle->anchorMin, hi = handle->anchorMax;
        lo[axis] = hi[axis] = reversed ? 1 - t : t;
        handle->anchorMin = lo;
        handle->anchorMax = hi;
        handle->Layout();
    }
}

void Slider::SetFromScreen(const glm::vec2& screen) {
    RectTransform* r = GetComponent<RectTransform>();
    if (!r) return;
    // The fill's parent is the track the value runs along.
    RectTransform* track = r;
    if (RectTransform* fill = fillRect.get()) {
        if (SceneObject* p = fill->sceneObject().parent()) {
            if (auto* pr = p->GetComponent<RectTransform>()) track = pr;
        }
    }
    const UiRect rect = track->rect();
    const glm::vec2 local = track->ScreenToLocal(screen);
    const bool vertical =
        direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reversed =
        direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    // The floor on the size avoids a division by zero on a collapsed track. Positions beyond the
    // ends are clamped by SetNormalizedValue.
    float t = vertical ? (local.y - rect.y) / std::max(rect.height, 1e-3f)
                       : (local.x - rect.x) / std::max(rect.width, 1e-3f);
    if (reversed) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromScreen(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromScreen(e.position);
}

void Slider::RegisterContentType() {
    ComponentRegistry::Register<Slider>(
        "Slider", [](Slider& s, const nlohmann::json& f, ContentContext& ctx) {
            ReadSelectableFields(s, f, ctx);
            s.minValue = f.value("minValue", s.minValue);
            s.maxValue = f.value("maxValue", s.maxValue);
            s.wholeNumbers = f.value("wholeNumbers", s.wholeNumbers);
            const std::string dir = f.value("direction", std::string("LeftToRight"));
            if (dir == "LeftToRight") {
                s.direction = Direction::LeftToRight;
            } else if (dir == "RightToLeft") {
                s.direction = Direction::RightToLeft;
            } else if (dir == "BottomToTop") {
                s.direction = Direction::BottomToTop;
            } else if (dir == "TopToBottom") {
                s.direction = Direction::TopToBottom;
            } else {
                throw std::runtime_error("unknown direction \"" + dir + "\"");
            }
            if (auto* r = ctx.FieldComponent<RectTransform>(f, "fillRect", "RectTransform")) {
                s.fillRect = r;
            }
            if (auto* r = ctx.FieldComponent<RectTransform>(f, "handleRect", "RectTransform")) {
                s.handleRect = r;
            }
            // Must come last: SetValue clamps to the limits, rounds and places the rectangles read
            // above.
            s.SetValue(f.value("value", s.minValue), false);
        });
}

}  // namespace engine
