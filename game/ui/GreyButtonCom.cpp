#include "game/ui/GreyButtonCom.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void GreyButtonCom::Start() {
    target = GetComponent<engine::Button>();
    engine::Button* b = target.get();
    if (!b) return;
    lastEnable = b->interactable();
    if (auto* image = dynamic_cast<engine::Image*>(b->targetGraphic.get())) {
        enableImgPath = image->spriteName();
    }
    Apply();
}

void GreyButtonCom::OnPointerClick(engine::PointerEventData&) {
    engine::Button* b = target.get();
    if (!b) b = GetComponent<engine::Button>();
    if (b && !b->IsInteractable()) onGreyClick.Invoke();
}

void GreyButtonCom::Update() {
    engine::Button* b = target.get();
    if (!b || b->interactable() == lastEnable) return;
    lastEnable = b->interactable();
    Apply();
}

void GreyButtonCom::Apply() {
    engine::Button* b = target.get();
    auto* image = b ? dynamic_cast<engine::Image*>(b->targetGraphic.get()) : nullptr;
    if (!image) return;
    image->SetSprite(lastEnable ? enableImgPath : disableImgPath);
}

void GreyButtonCom::RegisterContentType() {
    engine::ComponentRegistry::Register<GreyButtonCom>(
        "GreyButtonCom", [](GreyButtonCom& g, const nlohmann::json& f, engine::ContentContext&) {
            g.disableImgPath = f.value("disableImgPath", g.disableImgPath);
        });
}
