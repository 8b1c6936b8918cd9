/*
 * Registers the content reader for canvas groups, in which a key left out of the content keeps the
 * value the member already has.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/content/ComponentRegistry.h"

namespace engine {

void CanvasGroup::RegisterContentType() {
    ComponentRegistry::Register<CanvasGroup>(
        "CanvasGroup", [](CanvasGroup& g, const nlohmann::json& f, ContentContext&) {
            g.alpha = f.value("alpha", g.alpha);
            g.blocksRaycasts = f.value("blocksRaycasts", g.blocksRaycasts);
            g.interactable = f.value("interactable", g.interactable);
        });
}

}  // namespace engine
