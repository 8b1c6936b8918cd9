// Fades a part of the UI as one (alpha multiplies every graphic below) and can take it out of
// hit testing. Content type "CanvasGroup": {"alpha", "blocksRaycasts", "interactable"}.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/IColorTarget.h"

namespace engine {

class CanvasGroup : public Component, public IColorTarget {
public:
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;

    // Fade tweens drive the alpha; the colour is white.
    glm::vec4 GetColor() const override { return {1, 1, 1, alpha}; }
    void SetColor(const glm::vec4& rgba) override { alpha = rgba.a; }
    std::shared_ptr<bool> ColorTargetToken() const override { return AliveToken(); }

    static void RegisterContentType();
};

}  // namespace engine
