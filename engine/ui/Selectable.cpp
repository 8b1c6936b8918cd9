/*
 * Turns pointer events into pressed and hovered flags and repaints the target graphic from them.
 * Handlers only change flags and call ApplyTint, which picks one colour for the combined state.
 */
#include "engine/ui/Selectable.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiContent.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ApplyTint();
}

void Selectable::OnDisable() {
    // Cleared here because the matching up or exit event may not arrive while disabled, which
    // would leave the control looking pressed later.
    pressed_ = hovered_ = false;
    ApplyTint();
}

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    if (!on) pressed_ = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    // The walk includes the own object. One enabled group with interaction off is enough to block;
    // an inner group cannot turn it back on.
    for (SceneObject* o = &sceneObject(); o; o = o->parent()) {
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable) {
            return false;
        }
    }
    return true;
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.get();
    if (!g || transition != Transition::ColorTint) return;
    // The base is taken once, before the first tint. Taking it again would stack tints: 0.78 twice
    // gives about 0.61.
    if (!baseTaken_) {
        baseColor_ = g->color;
        baseTaken_ = true;
    }
    glm::vec4 tint = normalColor;
    // Disabled wins over pressed, and pressed over hovered.
    if (!IsInteractable()) {
        tint = disabledColor;
    } else if (pressed_) {
        tint = pressedColor;
    } else if (hovered_) {
        tint = highlightedColor;
    }
    g->color = baseColor_ * tint;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyTint();
}
void Selectable::OnPointerUp(PointerEventData&) {
    // No interactable check here: a control turned off in mid-press must still lose the flag.
    pressed_ = false;
    ApplyTint();
}
void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    ApplyTint();
}
void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    ApplyTint();
}

void Selectable::ReadSelectableFields(Selectable& s, const nlohmann::json& f, ContentContext& ctx) {
    s.interactable_ = f.value("interactable", true);
    if (auto* g = ctx.FieldComponent<Graphic>(f, "targetGraphic", "graphic")) s.targetGraphic = g;
    const std::string transition = f.value("transition", std::string("ColorTint"));
    if (transition == "None") {
        s.transition = Transition::None;
    } else if (transition == "ColorTint") {
        s.transition = Transition::ColorTint;
    } else {
        throw std::runtime_error("unknown transition \"" + transition + "\"");
    }
    s.normalColor = ui::ReadColor(f, "normalColor", s.normalColor);
    s.highlightedColor = ui::ReadColor(f, "highlightedColor", s.highlightedColor);
    s.pressedColor = ui::ReadColor(f, "pressedColor", s.pressedColor);
    s.disabledColor = ui::ReadColor(f, "disabledColor", s.disabledColor);
}

}  // namespace engine
