// Drives a cut or reveal effect: every frame each renderer's material gets the object's own
// local y as "_YFactor" (isY) or "_DiscardFactor".
//
// Content type "CuttingControl": {"isY": true, "meshRenderers": ["path", ...]} (none given: the
// renderers on its object and below).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

class CuttingControl : public engine::Component {
public:
    bool isY = false;
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;

    static void RegisterContentType();

protected:
    void Awake() override;
    void Update() override;
};
