// Drives a cut or reveal effect from the object's height.
#include "game/floor/CuttingControl.h"

#include <string>

#include "engine/content/ComponentRegistry.h"
#include "game/floor/FloorContent.h"

// Copies the object's local height into one material float on each listed renderer, every frame.
// Awake searches for renderers only when the list is still empty, so a list given by content is
// kept as it is. Moving the object is therefore what drives the effect.
void CuttingControl::Awake() {
    if (!meshRenderers.empty()) return;
    for (auto* r : sceneObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        meshRenderers.emplace_back(r);
    }
}

void CuttingControl::Update() {
    const float y = transform().localPosition.y;
    // Static, so the two property names are built once and not on every frame.
    static const std::string kYFactor = "_YFactor";
    static const std::string kDiscardFactor = "_DiscardFactor";
    const std::string& property = isY ? kYFactor : kDiscardFactor;
    for (auto& r : meshRenderers) {
        if (r) r->material().SetFloat(property, y);
    }
}

void CuttingControl::RegisterContentType() {
    engine::ComponentRegistry::Register<CuttingControl>(
        "CuttingControl",
        [](CuttingControl& c, const nlohmann::json& f, engine::ContentContext& ctx) {
            c.isY = f.value("isY", c.isY);
            FloorContent::ReadRefList(f, "meshRenderers", c.meshRenderers, ctx, "MeshRenderer");
        });
}
