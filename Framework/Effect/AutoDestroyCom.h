// Ends its object after `duration` seconds of game time: an object named like a framework pool
// goes back to that pool (or, when the pool did not make it, is deactivated) and only this
// behaviour is removed; any other object is destroyed. A duration of 0 or less never ends.
#pragma once

#include "engine/core/Component.h"

namespace Kestrel {

class AutoDestroyCom : public engine::Component {
public:
    float startTime = 0;  // game seconds
    float duration = 0;

    // Gets or adds the behaviour on `go`, sets `duration = sec` and starts the clock now.
    static AutoDestroyCom* AutoDestroy(engine::SceneObject& go, float sec);
    // Restarts the clock.
    void Reset();
    // One frame's check (what Update does).
    void Tick();

protected:
    void Update() override { Tick(); }
};

}  // namespace Kestrel
