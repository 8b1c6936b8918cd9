// Keeps at most one toggle of a group on (exactly one unless allowSwitchOff). Content type
// "ToggleGroup": {"allowSwitchOff"}.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    // The toggles of the group, in the order they joined.
    const std::vector<Toggle*>& toggles() const { return toggles_; }
    Toggle* ActiveToggle() const;
    bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
    // True when a toggle of the group other than `t` is on.
    bool AnyOtherOn(const Toggle* t) const;
    void SetAllTogglesOff();

    // Toggle side.
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    // `t` turned on: the others turn off.
    void NotifyToggleOn(Toggle* t);

    static void RegisterContentType();

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace engine
