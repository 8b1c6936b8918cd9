// Plays a panel sound when its object is clicked (a button, a toggle, a tab).
//
// Content type "ButtonSoundCom": {"sound"} (default "tap"): the clip name of one of the panel
// sounds (UISoundClip: "tap", "press", "coin", "unlock", "levelup").
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "game/ui/UISound.h"

class ButtonSoundCom : public engine::Component, public engine::IPointerClickHandler {
public:
    UISound sound = UISound::Tap;

    void OnPointerClick(engine::PointerEventData& e) override;

    static void RegisterContentType();
};
