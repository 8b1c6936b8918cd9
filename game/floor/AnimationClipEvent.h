// Relays the clip events "OnAnimationStart", "OnAnimationStep" and "OnAnimationStop" of the
// animator on its object to its host.
#pragma once

#include "engine/anim/AnimationEventRelay.h"
#include "game/floor/IAnimationClipHost.h"

class AnimationClipEvent : public engine::AnimationEventRelay {
public:
    IAnimationClipHost* host = nullptr;

    void Relay(std::string_view eventName) override {
        if (!host) return;
        if (eventName == "OnAnimationStart") host->OnAnimationStart();
        if (eventName == "OnAnimationStep") host->OnAnimationStep();
        if (eventName == "OnAnimationStop") host->OnAnimationStop();
    }
};
