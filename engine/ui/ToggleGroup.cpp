/*
 * Tracks toggles it does not own, which join and leave through Register and Unregister, and turns
 * the rest off when one reports being on. The on state lives in the toggles, so queries scan the
 * list and changes go through Toggle::SetIsOn.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Toggle.h"

namespace engine {

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : toggles_) {
        if (t->isOn()) return t;
    }
    return nullptr;
}

bool ToggleGroup::AnyOtherOn(const Toggle* t) const {
    for (Toggle* other : toggles_) {
        if (other != t && other->isOn()) return true;
    }
    return false;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool keep = allowSwitchOff;
    // Without this, SetIsOn would refuse to turn off the last toggle that is on.
    allowSwitchOff = true;
    for (Toggle* t : std::vector<Toggle*>(toggles_)) t->SetIsOn(false);
    allowSwitchOff = keep;
}

void ToggleGroup::Register(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    std::erase(toggles_, t);
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    // Loops over a copy because SetIsOn raises listeners, and one that adds or removes a toggle
    // would invalidate iterators into toggles_.
    for (Toggle* t : std::vector<Toggle*>(toggles_)) {
        if (t != on && t->isOn()) t->SetIsOn(false);
    }
}

void ToggleGroup::RegisterContentType() {
    ComponentRegistry::Register<ToggleGroup>(
        "ToggleGroup", [](ToggleGroup& g, const nlohmann::json& f, ContentContext&) {
            g.allowSwitchOff = f.value("allowSwitchOff", g.allowSwitchOff);
        });
}

}  // namespace engine
