// Plays a sound effect when its object is clicked (a button, a toggle, a tab).
//
// Content type "ButtonSoundCom": {"sound"} (default "tap"), a clip of assets/Audio.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

class ButtonSoundCom : public engine::Component, public engine::IPointerClickHandler {
public:
    std::string sound = "tap";

    void OnPointerClick(engine::PointerEventData& e) override;

    static void RegisterContentType();
};
