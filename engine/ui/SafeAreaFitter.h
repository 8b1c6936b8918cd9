// Fits its rectangle to the screen's safe area (inside notches and rounded corners) by setting
// its anchors; put it on a full-screen child of a root canvas. Content type "SafeAreaFitter".
#pragma once

#include "engine/core/Component.h"

namespace engine {

class SafeAreaFitter : public Component {
public:
    // Sets the anchors from the current safe area, with zero offsets.
    void Apply();

    static void RegisterContentType();

protected:
    void Awake() override { Apply(); }
    void LateUpdate() override { Apply(); }
};

}  // namespace engine
