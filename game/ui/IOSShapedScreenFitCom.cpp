/*
 * Acts on the first Update only, once Start has fetched the rectangle; later frames return at
 * once.
 */
#include "game/ui/IOSShapedScreenFitCom.h"

#include "game/services/DeviceStatic.h"

void IOSShapedScreenFitCom::Update() {
    if (isInited) return;
    isInited = true;
    if (!DeviceStatic::IsIOSShapedScreen()) return;
    if (engine::RectTransform* r = rectTransform.get()) {
        r->SetAnchoredPosition(r->anchoredPosition() - glm::vec2(0, 75));
    }
}
