// Scrolls the texture of a conveyor surface while its object is active: every frame the offset
// grows by Speed times the game's time scale (per frame, as the belt look was tuned) and each
// material's "_MainTex" offset becomes (0, offset).
//
// Content type "StartConveyor": {"Speed": 0.01, "meshRenderers": ["path", ...]} (paths from the
// template instance; none given: the renderers on its object and below).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

class StartConveyor : public engine::Component {
public:
    float Speed = 0.01f;
    float offset = 0.0f;
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
    std::vector<engine::Material*> materials;

    static void RegisterContentType();

protected:
    void Awake() override;
    void Update() override;
};
