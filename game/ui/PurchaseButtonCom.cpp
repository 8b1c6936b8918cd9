/*
 * Awake remembers the graphic's sprite as the normal look, and Show swaps sprites only when the
 * answer differs from the last one. As allowed_ starts true, a first allowed answer changes
 * nothing.
 */
#include "game/ui/PurchaseButtonCom.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

engine::Image* TargetImage(const engine::Component& c) {
    auto* button = c.GetComponent<engine::Button>();
    // The button's own graphic comes first and the object's Image is the fallback; a graphic that
    // is no Image gives null, and the callers then leave the sprite alone.
    engine::Graphic* graphic = button ? button->targetGraphic.get() : nullptr;
    if (!graphic) graphic = c.GetComponent<engine::Image>();
    return dynamic_cast<engine::Image*>(graphic);
}

}  // namespace

void PurchaseButtonCom::Awake() {
    if (engine::Image* image = TargetImage(*this)) enableImgPath_ = image->spriteName();
}

void PurchaseButtonCom::Show(const Purchase& answer) {
    if (answer.allowed == allowed_) return;
    allowed_ = answer.allowed;
    Apply();
}

void PurchaseButtonCom::Apply() {
    if (engine::Image* image = TargetImage(*this)) {
        image->SetSprite(allowed_ ? enableImgPath_ : disableImgPath);
    }
}

std::string PurchaseButtonCom::RefusalKey(const Purchase& answer) {
    // The cap is checked first, so it wins when coins are short too.
    return answer.capped ? "TipLevelMax" : "TipNotEnoughCoins";
}

void PurchaseButtonCom::RegisterContentType() {
    engine::ComponentRegistry::Register<PurchaseButtonCom>(
        "PurchaseButtonCom",
        [](PurchaseButtonCom& p, const nlohmann::json& f, engine::ContentContext&) {
            p.disableImgPath = f.value("disableImgPath", p.disableImgPath);
        });
}
