/*
 * Turns one press into a stream of clicks. A pointer press arms a timer, Update advances it and
 * invokes onClick for each repeat that has come due, and release, exit or loss of clickability
 * disarms it. The click handler adds the single click of a short tap, telling it from a held press
 * by the repeat count.
 */
#include "Framework/UI/UIMultiClickButton.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace Kestrel {

void UIMultiClickButton::SetActive(bool active) {
    active_ = active;
    if (!active) holding_ = false;
    SetInteractable(active);
}

engine::Image* UIMultiClickButton::background() const {
    return dynamic_cast<engine::Image*>(targetGraphic.get());
}

void UIMultiClickButton::OnPointerDown(engine::PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!CanClick()) return;
    holding_ = true;
    held_ = 0.0f;
    nextRepeat_ = firstRepeatDelay;
    repeats_ = 0;
}

void UIMultiClickButton::OnPointerUp(engine::PointerEventData& e) {
    Selectable::OnPointerUp(e);
    holding_ = false;
}

void UIMultiClickButton::OnPointerExit(engine::PointerEventData& e) {
    Selectable::OnPointerExit(e);
    holding_ = false;
}

void UIMultiClickButton::OnPointerClick(engine::PointerEventData&) {
    // A press that already clicked by repeating does not click once more on release.
    if (repeats_ == 0 && CanClick()) onClick.Invoke();
    repeats_ = 0;
}

void UIMultiClickButton::Update() {
    if (!holding_) return;
    if (!CanClick()) {
        holding_ = false;
        return;
    }
    held_ += engine::Time::unscaledDeltaTime();
    // holding_ is tested on each pass because an onClick callback may call SetActive(false), which
    // must stop the remaining repeats.
    while (holding_ && held_ >= nextRepeat_) {
        ++repeats_;
        // With the defaults, a frame that brings held_ to 0.72 clicks three times, for 0.5, 0.6
        // and 0.7. An interval of zero or less moves the due time past held_, which ends the loop.
        nextRepeat_ += repeatInterval > 0.0f ? repeatInterval : held_ + 1.0f;
        onClick.Invoke();
    }
}

void UIMultiClickButton::RegisterContentType() {
    engine::ComponentRegistry::Register<UIMultiClickButton>(
        "UIMultiClickButton",
        [](UIMultiClickButton& b, const nlohmann::json& f, engine::ContentContext& ctx) {
            ReadSelectableFields(b, f, ctx);
            b.firstRepeatDelay = f.value("firstRepeatDelay", b.firstRepeatDelay);
            b.repeatInterval = f.value("repeatInterval", b.repeatInterval);
        });
}

}  // namespace Kestrel
