// A toggle: a click flips isOn (shown by its check graphic) and raises onValueChanged; in a
// group, turning one on turns the others off. Content type "Toggle": the Selectable fields,
// "isOn", "graphic" (path of the check mark), "group" (path of a ToggleGroup).
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    UiEvent<bool> onValueChanged;
    Ref<Graphic> graphic;  // shown while on

    bool isOn() const { return isOn_; }
    // Sets the value; raises onValueChanged when it changes, unless `notify` is false.
    void SetIsOn(bool on, bool notify = true);
    void SetGroup(ToggleGroup* group);
    ToggleGroup* group() const { return group_.get(); }

    void OnPointerClick(PointerEventData& e) override;

    static void RegisterContentType();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowGraphic();
    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
