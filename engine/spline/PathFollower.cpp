// Moves its object along a spline path at a constant speed; advanced in FramePhase::Tweens.
#include "engine/spline/PathFollower.h"

#include <algorithm>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Keeps a list of the enabled followers and moves those that have a path once per frame. Enabling
// a follower adds it to the list and, the first time, installs the frame system. Each frame adds
// speed times game time to the position, and Place clamps that and moves the object; the setters
// go through Place too, so a change shows at once.
std::vector<PathFollower*>& Followers() {
    static std::vector<PathFollower*> followers;
    return followers;
}

void EnsureSystem() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine::AddSystem(FramePhase::Tweens, [] { PathFollower::AdvanceAll(); });
}

}  // namespace

void PathFollower::SetPath(SplinePathComponent* path, float position) {
    path_ = path;
    position_ = position;
    if (path) Place();
}

void PathFollower::SetPosition(float position) {
    position_ = position;
    if (path_) Place();
}

bool PathFollower::atEnd() const {
    return path_ && position_ >= path_->length();
}

void PathFollower::Place() {
    const SplinePath& p = path_->worldPath();
    // Clamping here stops a follower at either end: on a path 10 long, 9.9 plus a step of 0.3
    // becomes 10, which atEnd then reports.
    position_ = std::clamp(position_, 0.0f, p.length());
    transform().SetPosition(p.PointAtDistance(position_, pathHint_));
}

void PathFollower::OnEnable() {
    EnsureSystem();
    Followers().push_back(this);
}

void PathFollower::OnDisable() {
    std::erase(Followers(), this);
}

void PathFollower::AdvanceAll() {
    float dt = Time::deltaTime();
    auto& followers = Followers();
    for (std::size_t i = 0; i < followers.size(); ++i) {
        PathFollower* f = followers[i];
        // With no game time passed the object is left alone, even if its path has moved.
        if (!f->path_ || dt <= 0.0f) continue;
        f->position_ += f->speed * dt;
        f->Place();
    }
}

void PathFollower::RegisterContentType() {
    ComponentRegistry::Register<PathFollower>(
        "PathFollower", [](PathFollower& c, const nlohmann::json& f, ContentContext&) {
            c.speed = f.value("speed", c.speed);
        });
}

}  // namespace engine
