// Base of the controls a player presses (buttons, toggles, sliders): interactable or not, and a
// colour tint of the target graphic for the normal, highlighted, pressed and disabled states.
//
// Fields read by every control type: "interactable", "targetGraphic" (path of an object with a
// graphic, default its own), "normalColor", "highlightedColor", "pressedColor",
// "disabledColor", "transition" ("ColorTint" | "None").
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class ContentContext;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };

    Ref<Graphic> targetGraphic;
    Transition transition = Transition::ColorTint;
    glm::vec4 normalColor{1, 1, 1, 1};
    glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable and not under a canvas group that turned interaction off.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

    static void ReadSelectableFields(Selectable& s, const nlohmann::json& f, ContentContext& ctx);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ApplyTint();

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    glm::vec4 baseColor_{1.0f};  // the graphic's own colour, tinted by the state
    bool baseTaken_ = false;
};

}  // namespace engine
