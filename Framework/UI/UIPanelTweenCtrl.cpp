/*
 * Plays a panel's open and close effects by setting its transform to a start value and tweening it
 * to an end value. Both handlers walk the effect list in order and pass over effects of the other
 * direction, so one list can hold both kinds. The moves write the whole local position, while
 * scale is a separate property and can run beside them.
 */
#include "Framework/UI/UIPanelTweenCtrl.h"

#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"

namespace Kestrel {

namespace {
// The resting height of a vertical effect: the y of the cutout shift if the fix is asked for and
// the screen has a cutout, otherwise 0.
float VerticalTarget(engine::SceneObject* go, bool fix) {
    return (fix && engine::Screen::HasCutout()) ? engine::Screen::CutoutShift().y : 0.0f;
}
}  // namespace

void UIPanelTweenCtrl::AnimObjPos(engine::SceneObject* obj, const glm::vec3& from,
                                  const glm::vec3& to, float sec) {
    obj->transform().localPosition = from;
    engine::Tweens::LocalMove(obj->transform(), to, sec).SetUpdate(true);
}

void UIPanelTweenCtrl::AnimObjScale(engine::SceneObject* obj, const glm::vec3& from,
                                    const glm::vec3& to, float sec, bool) {
    obj->transform().localScale = from;
    engine::Tweens::Scale(obj->transform(), to, sec).SetUpdate(true);
}

void UIPanelTweenCtrl::PushTweenInHandler(engine::SceneObject* go,
                                          const std::vector<eUIEffect>& options, float sec,
                                          bool needIOSScreenFit) {
    if (!go) return;
    // Screen size serves directly as local distance: at 1080 by 1920, a horizontal open starts at
    // x = 1080 and a vertical one at y = 1920.
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    for (eUIEffect e : options) {
        switch (e) {
            case eUIEffect::TweenHorizontalIn:
                AnimObjPos(go, {w, 0, 0}, {0, 0, 0}, sec);
                break;
            case eUIEffect::TweenVerticalIn:
                AnimObjPos(go, {0, h, 0}, {0, VerticalTarget(go, needIOSScreenFit), 0}, sec);
                break;
            case eUIEffect::TweenScaleIn:
                AnimObjScale(go, {0, 0, 0}, {1, 1, 1}, sec, false);
                break;
            default:
                break;  // the alpha effect animates nothing
        }
    }
}

bool UIPanelTweenCtrl::PopTweenOutHandler(engine::SceneObject* go,
                                          const std::vector<eUIEffect>& options, float sec,
                                          bool neediOSScreenFix) {
    if (!go || options.empty()) return false;
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    bool recognised = false;
    for (eUIEffect e : options) {
        switch (e) {
            case eUIEffect::TweenAlphaOut:
                // Alpha counts as recognised though it starts no tween, so a true result does not
                // mean that something moves.
                recognised = true;
                break;
            case eUIEffect::TweenHorizontalOut:
                AnimObjPos(go, {0, 0, 0}, {-w, 0, 0}, sec);
                recognised = true;
                break;
            case eUIEffect::TweenVecticalOut:
                // Starts at the height where the vertical open effect ends, so with the same fix
                // flag the panel does not jump.
                AnimObjPos(go, {0, VerticalTarget(go, neediOSScreenFix), 0}, {0, h, 0}, sec);
                recognised = true;
                break;
            case eUIEffect::TweenScaleOut:
                AnimObjScale(go, {1, 1, 1}, {0, 0, 0}, sec, false);
                recognised = true;
                break;
            default:
                break;
        }
    }
    return recognised;
}

}  // namespace Kestrel
