/*
 * Gives drawn UI elements their default touch area, canvas lookup and shared content fields.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiContent.h"

namespace engine {

Canvas* Graphic::canvas() const {
    return sceneObject().GetComponentInParent<Canvas>();
}

bool Graphic::HitsLocalPoint(const glm::vec2& local) const {
    const RectTransform* r = rectTransform();
    return r && r->rect().Contains(local);
}

void Graphic::ReadGraphicFields(Graphic& g, const nlohmann::json& f) {
    g.color = ui::ReadColor(f, "color", g.color);
    // The current value is the fallback, so content without this key leaves it unchanged.
    g.raycastTarget = f.value("raycastTarget", g.raycastTarget);
}

}  // namespace engine
