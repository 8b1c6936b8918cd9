/*
 * Record takes a snapshot of the text, its rectangle and its direct children, and MakeHD and
 * OnReset compute everything from it. Repeated MakeHD calls therefore do not build up, but Record
 * must come first, while the text has its normal size.
 */
#include "game/ui/HDFontCom.h"

#include <cmath>

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void HDFontCom::Record() {
    txt = GetComponent<engine::Text>();
    if (!txt) return;
    originSize = txt->fontSize;
    if (auto* r = GetComponent<engine::RectTransform>()) rectTransform = {r->sizeDelta, 1};
    scale = transform().localScale;
    for (const auto& child : sceneObject().children()) {
        // A child already recorded keeps its first values, whereas the text's own size and scale
        // are read again on every Record.
        if (scales.count(child.get())) continue;
        scales[child.get()] = child->transform().localScale;
        positions[child.get()] = child->transform().localPosition;
    }
}

void HDFontCom::MakeHD(float plus) {
    if (!txt || plus <= 0) return;
    HDPlus = plus;
    // With size 20 and plus 2 the font becomes 40 and the object's scale is halved; doubling the
    // children's scale and position cancels that halving.
    txt->fontSize = int(float(originSize) * plus);
    transform().localScale = scale / plus;
    if (auto* r = GetComponent<engine::RectTransform>())
        r->sizeDelta = glm::vec2(rectTransform) * plus;
    for (const auto& [child, s] : scales) child->transform().localScale = s * plus;
    for (const auto& [child, p] : positions) child->transform().localPosition = p * plus;
}

void HDFontCom::OnReset() {
    if (!txt) return;
    txt->fontSize = originSize;
    transform().localScale = scale;
    if (auto* r = GetComponent<engine::RectTransform>()) r->sizeDelta = glm::vec2(rectTransform);
    for (const auto& [child, s] : scales) child->transform().localScale = s;
    for (const auto& [child, p] : positions) child->transform().localPosition = p;
}

void HDFontCom::RegisterContentType() {
    engine::ComponentRegistry::Register<HDFontCom>("HDFontCom");
}
