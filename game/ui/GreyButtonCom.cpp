/*
 * Start picks which kind of button is served and remembers its normal sprite; Update then polls
 * the enabled state and repaints only when it changes. lastEnable carries the state from both to
 * Apply, which chooses the sprite by it. Clicks are judged separately, against the button's state
 * at that moment.
 */
#include "game/ui/GreyButtonCom.h"

#include "Framework/UI/UIMultiClickButton.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void GreyButtonCom::Start() {
    target = GetComponent<engine::Button>();
    isNativeBtn = target.get() != nullptr;
    if (!isNativeBtn) multiBtnTarget = GetComponent<Kestrel::UIMultiClickButton>();
    if (!target && !multiBtnTarget) return;
    lastEnable = Enabled();
    // Read before the first Apply, which may already put the grey sprite on the image and would
    // leave no normal one to return to.
    if (engine::Image* image = Background()) enableImgPath = image->spriteName();
    Apply();
}

bool GreyButtonCom::Enabled() const {
    if (isNativeBtn) return target && target->interactable();
    return multiBtnTarget && multiBtnTarget->IsActive();
}

engine::Image* GreyButtonCom::Background() const {
    if (isNativeBtn) {
        engine::Button* b = target.get();
        return b ? dynamic_cast<engine::Image*>(b->targetGraphic.get()) : nullptr;
    }
    return multiBtnTarget ? multiBtnTarget->background() : nullptr;
}

void GreyButtonCom::OnPointerClick(engine::PointerEventData&) {
    if (multiBtnTarget && !isNativeBtn) {
        if (!multiBtnTarget->IsActive()) onGreyClick.Invoke();
        return;
    }
    engine::Button* b = target.get();
    // Until Start has run, isNativeBtn is still true and target is empty, so an early click looks
    // the button up itself.
    if (!b) b = GetComponent<engine::Button>();
    if (b && !b->IsInteractable()) onGreyClick.Invoke();
}

void GreyButtonCom::Update() {
    if (!target && !multiBtnTarget) return;
    const bool enabled = Enabled();
    if (enabled == lastEnable) return;
    lastEnable = enabled;
    Apply();
}

void GreyButtonCom::Apply() {
    if (engine::Image* image = Background()) {
        image->SetSprite(lastEnable ? enableImgPath : disableImgPath);
    }
}

void GreyButtonCom::RegisterContentType() {
    engine::ComponentRegistry::Register<GreyButtonCom>(
        "GreyButtonCom", [](GreyButtonCom& g, const nlohmann::json& f, engine::ContentContext&) {
            g.disableImgPath = f.value("disableImgPath", g.disableImgPath);
        });
}
