// A button that clicks again and again while it is held: a tap clicks once; a press held past
// `firstRepeatDelay` clicks at once and then every `repeatInterval`, in real seconds, until it is
// released or the pointer leaves it. SetActive(false) stops it (a closing panel does this, so a
// held button cannot buy on after its panel went) and shows it in its disabled tint.
//
// Content type "UIMultiClickButton": the Selectable fields, "firstRepeatDelay" (0.5),
// "repeatInterval" (0.1).
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Image;
}

namespace Kestrel {

class UIMultiClickButton : public engine::Selectable, public engine::IPointerClickHandler {
public:
    engine::UiEvent<> onClick;
    float firstRepeatDelay = 0.5f;
    float repeatInterval = 0.1f;

    void SetActive(bool active);
    bool IsActive() const { return active_; }
    // The image behind the button (its target graphic), or null.
    engine::Image* background() const;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;

    static void RegisterContentType();

protected:
    void Update() override;

private:
    bool CanClick() const { return active_ && isActiveAndEnabled() && IsInteractable(); }

    bool active_ = true;
    bool holding_ = false;
    float held_ = 0.0f;        // real seconds since the press
    float nextRepeat_ = 0.0f;  // held_ at which the next repeat clicks
    int repeats_ = 0;          // clicks made by holding in this press
};

}  // namespace Kestrel
