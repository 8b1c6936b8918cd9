// A slider: a value between minValue and maxValue shown by a fill rectangle (its anchors span
// the value) and a handle; pressing or dragging along it sets the value while interactable.
//
// Content type "Slider": the Selectable fields, "minValue", "maxValue", "value",
// "wholeNumbers", "direction" ("LeftToRight" | "RightToLeft" | "BottomToTop" | "TopToBottom"),
// "fillRect" and "handleRect" (paths).
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f, maxValue = 1.0f;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect, handleRect;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamps (and rounds for whole numbers); raises onValueChanged when it changes.
    void SetValue(float v, bool notify = true);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

    static void RegisterContentType();

protected:
    void Start() override;

private:
    void UpdateVisuals();
    void SetFromScreen(const glm::vec2& screen);
    float value_ = 0.0f;
};

}  // namespace engine
