// Switches a list of objects on or off together with this component.
#include "game/pool/OBJControl.h"

#include <stdexcept>

#include "engine/content/ComponentRegistry.h"

void OBJControl::SetAll(bool active) {
    for (auto& o : Objs) {
        // An empty entry is skipped, so the rest of the list is still switched.
        if (o) o->SetActive(active);
    }
}

void OBJControl::RegisterContentType() {
    engine::ComponentRegistry::Register<OBJControl>(
        "OBJControl", [](OBJControl& c, const nlohmann::json& f, engine::ContentContext& ctx) {
            // A missing "IsSame" reads as true, and a missing "Objs" as an empty list, which
            // leaves the component with nothing to switch.
            c.IsSame = f.value("IsSame", true);
            for (const auto& path : f.value("Objs", nlohmann::json::array())) {
                engine::SceneObject* o = ctx.Resolve(path.get<std::string>());
                if (!o) {
                    // A path that does not resolve throws with the content source and the path,
                    // rather than leaving a gap in the list.
                    throw std::runtime_error(ctx.source() + ": OBJControl object \"" +
                                             path.get<std::string>() + "\" not found");
                }
                c.Objs.emplace_back(o);
            }
        });
}
