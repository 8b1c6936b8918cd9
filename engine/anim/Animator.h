// Plays an animator controller on its object; advanced in FramePhase::Animate, where clip
// events fire.
//
// Each frame: the first transition whose conditions hold moves to its state (the clip starts
// from 0); the clip advances by the game-time delta times the state's speed times its speed
// parameter; events passed in that step fire in time order, each once per cycle (an event at
// 0 fires as a cycle starts, one at the clip's length as it ends); then the curves are applied.
// Content type "Animator": {"controller": "Anim/press"} (a path under the packaged assets).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Animator : public Component {
public:
    // Starts the default state with parameters at their defaults; null stops animating.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Unknown names are ignored (as the game's controllers do not all have every parameter).
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    bool HasParameter(const std::string& name) const;

    // The state being played and its clip time in seconds of the clip (0 to its length).
    const std::string& currentStateName() const;
    float clipTime() const;
    // Restarts the default state (the parameters keep their values).
    void Rebind();

    // Frame loop: one step of every enabled animator.
    static void AdvanceAll();

    static void RegisterContentType();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Step(float dt);
    void Enter(int state);
    void Apply();
    // The current state's clip has played at least once to its end (a state without a clip
    // counts as ended).
    bool AtClipEnd() const;
    void FireEvents(double from, double to, bool includeFrom);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    std::vector<Ref<SceneObject>> targets_;  // one per curve of the current clip
    int state_ = -1;
    double played_ = 0.0;  // clip seconds since the state was entered
    bool justEntered_ = false;
};

}  // namespace engine
