// Moves its object along a spline path at a constant speed; advanced in FramePhase::Tweens.
//
// Content type "PathFollower": {"speed": units per game second}.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/spline/SplinePathComponent.h"

namespace engine {

class PathFollower : public Component {
public:
    // Units per second of game time along the path.
    float speed = 1.0f;

    // Follows `path` from `position` units along it; the object is placed there at once. Null
    // clears the path: the object stays where it is.
    void SetPath(SplinePathComponent* path, float position = 0.0f);
    void ClearPath() { SetPath(nullptr); }
    SplinePathComponent* path() const { return path_.get(); }

    // Units travelled along the path; setting it places the object there.
    float position() const { return position_; }
    void SetPosition(float position);
    // True once the end of the path is reached (the follower then stays there).
    bool atEnd() const;

    static void RegisterContentType();

    // Frame loop: advances every enabled follower by one frame of game time.
    static void AdvanceAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Place();

    Ref<SplinePathComponent> path_;
    float position_ = 0.0f;
    std::size_t pathHint_ = 0;  // where the last point was found along the path
};

}  // namespace engine
