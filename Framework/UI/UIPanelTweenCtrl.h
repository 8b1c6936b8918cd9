// The open and close effects of panels registered in UIConfig; every tween runs on real time.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "Framework/UI/eUIEffect.h"
#include "engine/core/SceneObject.h"

namespace Kestrel {

class UIPanelTweenCtrl {
public:
    static void PushTweenInHandler(engine::SceneObject* go, const std::vector<eUIEffect>& options,
                                   float sec, bool needIOSScreenFit);
    // True when an out-effect of the list was recognised (false for an empty list).
    static bool PopTweenOutHandler(engine::SceneObject* go, const std::vector<eUIEffect>& options,
                                   float sec, bool neediOSScreenFix);
    static void AnimObjPos(engine::SceneObject* obj, const glm::vec3& from, const glm::vec3& to,
                           float sec);
    static void AnimObjScale(engine::SceneObject* obj, const glm::vec3& from, const glm::vec3& to,
                             float sec, bool resize);
    static void AnimObjAlpha(engine::SceneObject* obj, float from, float to, float sec) {}
};

}  // namespace Kestrel
