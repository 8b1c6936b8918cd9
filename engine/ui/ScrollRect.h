// A scroll view: dragging moves the content inside the viewport, held so that the content never
// leaves a gap where it could cover the viewport. Content type "ScrollRect": {"content",
// "viewport" (paths; the viewport defaults to the own object), "horizontal", "vertical"}.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ScrollRect : public Component, public IDragHandler {
public:
    Ref<RectTransform> content, viewport;
    bool horizontal = false, vertical = true;
    UiEvent<glm::vec2> onValueChanged;  // the normalised position after a move

    // 0 at the left/bottom end, 1 at the right/top.
    glm::vec2 normalizedPosition();
    void SetNormalizedPosition(const glm::vec2& position);
    // Moves the content by `delta` canvas units, then holds it inside the limits.
    void Scroll(const glm::vec2& delta);

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

    static void RegisterContentType();

private:
    // Range of the content's anchored position on each axis.
    void Limits(glm::vec2& lo, glm::vec2& hi);
    RectTransform* View();
};

}  // namespace engine
