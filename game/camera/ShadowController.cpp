/*
 * Feeds shadow parameters to the materials below this object that use the shader kShaderName.
 * RefreshRender collects those materials, first in Awake, and UpdateShader writes the object's
 * position, the light's direction, the plane and the fade values into each. The list holds plain
 * pointers into the renderers' material lists, so it must be rebuilt whenever those lists change.
 */
#include "game/camera/ShadowController.h"

#include <stdexcept>

#include "Framework/Events/EvtDispatcher.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"

void ShadowController::Awake() {
    // A light that is already set wins; the main directional light is only the fallback.
    if (!m_Light) {
        if (engine::DirectionalLight* sun = engine::DirectionalLight::Main()) {
            m_Light = &sun->sceneObject();
        }
    }
    RefreshRender();
    EvtDispatcher::AddListener(Events::OnMeshChange,
                               engine::Bind(this, &ShadowController::OnMeshChange));
}

void ShadowController::OnDestroy() {
    // Names the same event, object and method as the registration in Awake, so that listener is
    // the one removed.
    EvtDispatcher::RemoveListener(Events::OnMeshChange,
                                  engine::Bind(this, &ShadowController::OnMeshChange));
}

void ShadowController::RefreshRender() {
    m_LstMat.clear();
    for (engine::MeshRenderer* r : sceneObject().GetComponentsInChildren<engine::MeshRenderer>()) {
        // A renderer that is disabled now is left out, and enabling it later has no effect here
        // until the next refresh.
        if (!r->enabled()) continue;
        for (engine::Material& m : r->materials) {
            if (m.shader() == kShaderName) m_LstMat.push_back(&m);
        }
    }
}

void ShadowController::UpdateShader() {
    engine::SceneObject* light = m_Light.get();
    // Without a light the materials keep the values they had.
    if (!light) return;
    const glm::vec4 worldPos(transform().position(), 0.0f);
    const glm::vec4 dir(light->transform().forward(), 0.0f);
    for (engine::Material* m : m_LstMat) {
        if (!m) continue;
        m->SetVector("_WorldPos", worldPos);
        m->SetVector("_ShadowProjDir", dir);
        m->SetVector("_ShadowPlane", m_ShadowPlane);
        m->SetVector("_ShadowFadeParams", kFadeParams);
    }
}

void ShadowController::RegisterContentType() {
    using nlohmann::json;
    engine::ComponentRegistry::Register<ShadowController>(
        "ShadowController", [](ShadowController& c, const json& f, engine::ContentContext& ctx) {
            if (const auto it = f.find("light"); it != f.end()) {
                engine::SceneObject* light = ctx.Resolve(it->get<std::string>());
                if (!light) {
                    throw std::runtime_error(ctx.source() + ": ShadowController light \"" +
                                             it->get<std::string>() + "\" is not in the file");
                }
                c.m_Light = light;
            }
            if (const auto it = f.find("shadowPlane"); it != f.end()) {
                // All four numbers are required: at() throws on a shorter array. Leaving the field
                // out keeps the default plane.
                c.m_ShadowPlane = {it->at(0).get<float>(), it->at(1).get<float>(),
                                   it->at(2).get<float>(), it->at(3).get<float>()};
            }
        });
}
