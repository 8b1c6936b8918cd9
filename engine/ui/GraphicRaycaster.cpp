/*
 * Reads the raycaster's settings from content, turning layer names into a bit mask.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/physics/Layers.h"

namespace engine {

void GraphicRaycaster::RegisterContentType() {
    ComponentRegistry::Register<GraphicRaycaster>(
        "GraphicRaycaster", [](GraphicRaycaster& g, const nlohmann::json& f, ContentContext&) {
            g.ignoreReversedGraphics = f.value("ignoreReversedGraphics", g.ignoreReversedGraphics);
            if (f.contains("blockingMask")) {
                // A given list replaces the mask instead of adding to it, so an empty list leaves
                // 0.
                g.blockingMask = 0;
                for (const auto& name : f["blockingMask"]) {
                    const int layer = Layers::NameToLayer(name.get<std::string>());
                    // A negative index means the name matches no layer, so loading stops before it
                    // is used as a bit.
                    if (layer < 0) {
                        throw std::runtime_error("unknown layer \"" + name.get<std::string>() +
                                                 "\"");
                    }
                    g.blockingMask |= Layers::Bit(layer);
                }
            }
        });
}

}  // namespace engine
