/*
 * Turns the screen's pixel insets into anchor fractions of the parent rectangle, repeated at each
 * LateUpdate so that a changed size or inset is picked up.
 */
#include "engine/ui/SafeAreaFitter.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SafeAreaFitter::Apply() {
    RectTransform* r = GetComponent<RectTransform>();
    if (!r) return;
    const glm::vec2 size = Screen::size();
    const SafeArea& a = Screen::safeArea();
    // Anchors run bottom-up while the insets are given from the top.
    r->anchorMin = {a.left / size.x, a.bottom / size.y};
    // A top inset of 50 on a 1000-pixel-high screen puts the upper anchor at 0.95.
    r->anchorMax = {1.0f - a.right / size.x, 1.0f - a.top / size.y};
    r->sizeDelta = {0, 0};
    r->SetAnchoredPosition({0, 0});
}

void SafeAreaFitter::RegisterContentType() {
    ComponentRegistry::Register<SafeAreaFitter>("SafeAreaFitter");
}

}  // namespace engine
