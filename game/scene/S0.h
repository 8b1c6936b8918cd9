// The boot scene's component: frame rate, the manager registry and the outside SDKs.
#pragma once

#include "engine/core/Component.h"

class S0 : public engine::Component {
public:
    static constexpr int TARGET_FRAME_RATE = 120;

protected:
    // Sets the target frame rate.
    void Awake() override;
    // Starts the registry with the boot's all-ready step, then the outside SDKs.
    void Start() override;
};
