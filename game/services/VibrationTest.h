// A component for trying haptics on a device: each frame in which the primary pointer (the mouse
// button, or the first finger down) is released, one light pulse. Put it on any object of a
// scene or template: {"type": "VibrationTest"}.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

class VibrationTest : public engine::Component {
public:
    static void RegisterContentType();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::uint64_t listener_ = 0;
    std::int64_t primary_ = -1;  // id of the pointer that went down first, -1 while none is down
    bool released_ = false;      // the primary pointer went up since the last update
};
