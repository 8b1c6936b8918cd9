/*
 * Registers the mask for content loading; without "showMaskGraphic" the component keeps its
 * current setting.
 */
#include "engine/ui/Mask.h"

#include "engine/content/ComponentRegistry.h"

namespace engine {

void Mask::RegisterContentType() {
    ComponentRegistry::Register<Mask>(
        "Mask", [](Mask& m, const nlohmann::json& f, ContentContext&) {
            m.showMaskGraphic = f.value("showMaskGraphic", m.showMaskGraphic);
        });
}

}  // namespace engine
