// Feeds the projected-shadow materials ("Custom/RuntimeShadow") of a model: every frame each gets
// the model's position, the light's forward direction, the receiving plane and the fade values.
// The materials are collected again whenever OnMeshChange is raised (a model swapped its look).
//
// Content type "ShadowController": {"light": path of the light object, "shadowPlane": [a, b, c,
// d]}; without "light" the scene's DirectionalLight is used.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "Framework/Events/EvtArg.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

class ShadowController : public engine::Component {
public:
    static inline const char* kShaderName = "Custom/RuntimeShadow";
    static constexpr glm::vec4 kFadeParams{1.0f, 0.9f, 0.8f, 0.7f};

    engine::Ref<engine::SceneObject> m_Light;
    std::vector<engine::Material*> m_LstMat;
    glm::vec4 m_ShadowPlane{0.0f, 0.4f, 0.0f, 0.0f};

    // Collects the shadow materials of the active renderers on this object and its children.
    void RefreshRender();
    // Writes the four inputs on every collected material; nothing without a light.
    void UpdateShader();

    static void RegisterContentType();

protected:
    void Awake() override;
    void LateUpdate() override { UpdateShader(); }
    void OnDestroy() override;

private:
    void OnMeshChange(const EvtArgs&) { RefreshRender(); }
};
