// The trigger of a rubber riding the belt: the first idle sole machine whose "TriggerPoint" it
// enters takes it.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace engine {
class BoxCollider;
}

class Rubber : public engine::Component {
public:
    // Size of the trigger box given to the rubber while it rides.
    static constexpr float kTriggerSize = 0.5f;

    // Run when a machine takes the rubber (the belt drops it from its list).
    std::function<void()> taken;

    void OnTriggerEnter(engine::Component& other) override;

protected:
    void Awake() override;

private:
    engine::BoxCollider* box_ = nullptr;
};
