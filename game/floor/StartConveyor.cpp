// Scrolls the texture of a conveyor surface.
#include "game/floor/StartConveyor.h"

#include <string>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "game/floor/FloorContent.h"

void StartConveyor::Awake() {
    // Renderers named in the content win; the search, which includes inactive objects, runs only
    // when there are none.
    if (meshRenderers.empty()) {
        for (auto* r : sceneObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
            meshRenderers.emplace_back(r);
        }
    }
    materials.clear();
    for (auto& r : meshRenderers) {
        // Empty references are skipped, so Update can use every pointer unchecked.
        if (r) materials.push_back(&r->material());
    }
}

void StartConveyor::Update() {
    // No delta time is involved: at Speed 0.01 and time scale 1, 60 frames add 0.6 however long
    // they take, and a time scale of 0 stops the belt.
    offset += Speed * engine::Time::timeScale();
    static const std::string kMainTex = "_MainTex";
    for (engine::Material* m : materials) m->SetTextureOffset(kMainTex, glm::vec2(0, offset));
}

void StartConveyor::RegisterContentType() {
    engine::ComponentRegistry::Register<StartConveyor>(
        "StartConveyor",
        [](StartConveyor& c, const nlohmann::json& f, engine::ContentContext& ctx) {
            c.Speed = f.value("Speed", c.Speed);
            FloorContent::ReadRefList(f, "meshRenderers", c.meshRenderers, ctx, "MeshRenderer");
        });
}
