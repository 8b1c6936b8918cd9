/*
 * Holds an on/off value and keeps three things in step with it: the active state of the check
 * graphic's object, the listeners, and the other members of the group. Clicks and calls from the
 * group both end in SetIsOn, which may refuse, then stores the value, informs the group, shows the
 * graphic and raises the event.
 */
#include "engine/ui/Toggle.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Start() {
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->Unregister(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->Unregister(this);
    group_ = group;
    if (group) {
        // Joining comes before notifying: the toggles being turned off must find this one in the
        // group as another that is on, or the last of them would refuse.
        group->Register(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.get();
    // The last toggle on in a group that must keep one stays on.
    if (!on && g && !g->allowSwitchOff && !g->AnyOtherOn(this)) return;
    isOn_ = on;
    // isOn_ is already set, so each toggle the group now turns off passes the check above.
    if (on && g) g->NotifyToggleOn(this);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->sceneObject().SetActive(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::RegisterContentType() {
    ComponentRegistry::Register<Toggle>(
        "Toggle", [](Toggle& t, const nlohmann::json& f, ContentContext& ctx) {
            ReadSelectableFields(t, f, ctx);
            t.isOn_ = f.value("isOn", t.isOn_);
            if (auto* g = ctx.FieldComponent<Graphic>(f, "graphic", "graphic")) t.graphic = g;
            // SetGroup runs after "isOn" is read because it acts on that value: of two toggles
            // loaded as on, the later to join turns the earlier off.
            if (auto* g = ctx.FieldComponent<ToggleGroup>(f, "group", "ToggleGroup")) t.SetGroup(g);
        });
}

}  // namespace engine
