/*
 * Turns a pointer click into onClick, with Press as the shared path, so a press made from code
 * passes the same enabled and interactable checks.
 */
#include "engine/ui/Button.h"

#include "engine/content/ComponentRegistry.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::RegisterContentType() {
    ComponentRegistry::Register<Button>(
        "Button", [](Button& b, const nlohmann::json& f, ContentContext& ctx) {
            ReadSelectableFields(b, f, ctx);
        });
}

}  // namespace engine
