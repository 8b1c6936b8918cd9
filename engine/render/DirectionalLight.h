// The scene's sun: light travels along its object's forward; with an ambient term and the fog
// the renderer uses. The first enabled one lights every camera.
//
// Content type "DirectionalLight": {"color": [r, g, b], "intensity", "ambient": [r, g, b],
// "fogColor": [r, g, b], "fogStart", "fogEnd"}.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace engine {

class DirectionalLight : public Component {
public:
    glm::vec3 color{1.0f, 0.97f, 0.9f};
    float intensity = 1.0f;
    glm::vec3 ambient = LightSetup{}.ambient;
    glm::vec3 fogColor = LightSetup{}.fogColor;
    float fogStart = LightSetup{}.fogStart;
    float fogEnd = LightSetup{}.fogEnd;

    LightSetup Setup() const;
    // The first enabled light, or null.
    static DirectionalLight* Main();

    static void RegisterContentType();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
