/*
 * Keeps one flag from press to release, so each reported press is paired with one release, whether
 * the pointer goes up or the button is disabled first.
 */
#include "game/panels/SpeedUpButton.h"

#include "engine/content/ComponentRegistry.h"

void SpeedUpButton::OnPointerDown(engine::PointerEventData& e) {
    engine::Button::OnPointerDown(e);
    holding_ = true;
    PresseEvt.Invoke(-1);
}

void SpeedUpButton::OnPointerUp(engine::PointerEventData& e) {
    engine::Button::OnPointerUp(e);
    // Already released by OnDisable, or never pressed: nothing to report.
    if (!holding_) return;
    holding_ = false;
    PresseEvt.Invoke(1);
}

void SpeedUpButton::Update() {
    if (holding_) PresseEvt.Invoke(0);
}

void SpeedUpButton::OnDisable() {
    engine::Button::OnDisable();
    if (!holding_) return;
    // Cleared before the event, so a listener that disables the button does not trigger a second
    // release.
    holding_ = false;
    PresseEvt.Invoke(1);
}

void SpeedUpButton::RegisterContentType() {
    engine::ComponentRegistry::Register<SpeedUpButton>(
        "SpeedUpButton", [](SpeedUpButton& b, const nlohmann::json& f,
                            engine::ContentContext& ctx) { ReadSelectableFields(b, f, ctx); });
}
