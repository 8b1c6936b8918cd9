/*
 * Converts points through RectTransform's static functions, without using any field of the camera,
 * and fills those fields from content.
 */
#include "engine/ui/UiCamera.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/physics/Layers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

glm::vec2 UiCamera::WorldToScreenPoint(const glm::vec3& world) const {
    return RectTransform::WorldToScreen(world);
}

glm::vec3 UiCamera::ScreenToWorldPoint(const glm::vec2& screen) const {
    return RectTransform::ScreenToWorld(screen);
}

void UiCamera::RegisterContentType() {
    ComponentRegistry::Register<UiCamera>("UiCamera", [](UiCamera& c, const nlohmann::json& f,
                                                         ContentContext&) {
        c.orthographicSize = f.value("orthographicSize", c.orthographicSize);
        c.depth = f.value("depth", c.depth);
        c.clearDepthOnly = f.value("clearDepthOnly", c.clearDepthOnly);
        if (f.contains("cullingMask")) {
            // A given list replaces the default mask of all bits instead of adding to it, so an
            // empty list leaves no layer set.
            c.cullingMask = 0;
            for (const auto& name : f["cullingMask"]) {
                const int layer = Layers::NameToLayer(name.get<std::string>());
                // A negative index marks an unknown name; throwing stops it before it is turned
                // into a bit.
                if (layer < 0) {
                    throw std::runtime_error("unknown layer \"" + name.get<std::string>() + "\"");
                }
                c.cullingMask |= Layers::Bit(layer);
            }
        }
    });
}

}  // namespace engine
