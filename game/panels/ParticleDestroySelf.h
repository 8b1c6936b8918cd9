// Returns a pooled effect to the effect pool once it has played: each time the effect is
// spawned (enabled) it waits its play length in game seconds, then gives itself back.
//
// Content type "ParticleDestroySelf": {"duration": seconds}. The length is the effect's
// particle play time, written in the effect template.
#pragma once

#include "engine/core/Component.h"

class ParticleDestroySelf : public engine::Component {
public:
    float duration = 1.0f;

    static void RegisterContentType();

protected:
    void OnEnable() override;

private:
    engine::Routine ReturnAfterPlay();
};
