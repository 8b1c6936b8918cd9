// The hold-to-speed-up control: a button that also reports the hold itself. PresseEvt fires -1
// when the pointer goes down on it, 0 on every frame it stays down, and 1 when it goes up; the
// button's own press and release handling runs first. Content type "SpeedUpButton": the Button
// fields.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"

class SpeedUpButton : public engine::Button {
public:
    engine::UiEvent<int> PresseEvt;

    // Between the pointer going down on the button and going up.
    bool isHeld() const { return holding_; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    static void RegisterContentType();

protected:
    void Update() override;
    // A button switched off while held reports its release.
    void OnDisable() override;

private:
    bool holding_ = false;
};
