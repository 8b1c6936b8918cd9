// The navigation agent component.
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/nav/Navigation.h"

namespace engine {
namespace {

// Below this speed the facing is left alone, so an arriving agent does not spin on the spot.
constexpr float kTurnSpeed = 0.1f;

}  // namespace

void NavMeshAgent::OnEnable() {
    NavAgentParams params;
    params.radius = radius;
    params.height = height;
    params.speed = speed;
    // Recorded here because the agent is created with this speed, so it counts as already handed
    // over.
    appliedSpeed_ = speed;
    params.acceleration = acceleration;
    params.avoidOthers = avoidOthers;
    handle_ = Navigation::World().AddAgent(transform().position(), params);
    // The world moves an agent near the mesh onto it; copying that point back keeps the transform
    // and the agent together. Off the mesh the transform stays put.
    if (isOnNavMesh()) transform().SetPosition(Navigation::World().Position(handle_));
    Navigation::Register(*this);
}

void NavMeshAgent::OnDisable() {
    Navigation::Unregister(*this);
    Navigation::World().RemoveAgent(handle_);
    // After the reset, calls on a disabled agent reach no agent in the world and answer false or
    // zero.
    handle_ = NavAgentHandle{};
}

bool NavMeshAgent::isOnNavMesh() const {
    return Navigation::World().IsOnMesh(handle_);
}

bool NavMeshAgent::SetDestination(glm::vec3 target) {
    return Navigation::World().SetDestination(handle_, target);
}

bool NavMeshAgent::isStopped() const {
    return Navigation::World().IsStopped(handle_);
}

void NavMeshAgent::SetStopped(bool stopped) {
    if (stopped) {
        Navigation::World().Stop(handle_);
    } else {
        Navigation::World().Resume(handle_);
    }
}

bool NavMeshAgent::hasPath() const {
    return Navigation::World().HasDestination(handle_);
}

glm::vec3 NavMeshAgent::destination() const {
    return Navigation::World().Destination(handle_);
}

glm::vec3 NavMeshAgent::velocity() const {
    return Navigation::World().Velocity(handle_);
}

bool NavMeshAgent::Warp(glm::vec3 position) {
    // A refused warp returns before the transform is touched. An accepted one may land slightly
    // off `position`, so the point is read back from the world.
    if (!Navigation::World().Warp(handle_, position)) return false;
    transform().SetPosition(Navigation::World().Position(handle_));
    return true;
}

void NavMeshAgent::Follow(float deltaTime) {
    const NavWorld& world = Navigation::World();
    glm::vec3 position, v;
    // An agent that did not move leaves its transform unwritten, so a standing object can still be
    // turned by other code.
    if (!world.Moved(handle_, position, v)) return;
    Transform& t = transform();
    t.SetPosition(position);
    if (!updateRotation) return;
    // Height is dropped so that walking up a slope does not tilt the agent.
    const glm::vec3 flat(v.x, 0.0f, v.z);
    const float length = glm::length(flat);
    if (length < kTurnSpeed) return;
    const glm::quat current = t.rotation();
    // Walking straight on, already upright and facing the way: nothing to turn.
    const glm::vec3 facing = current * glm::vec3(0.0f, 0.0f, 1.0f);
    // `facing` has length 1, so the dot product is `length` times the cosine of the angle between
    // them; comparing with `length` saves a normalisation. The limit is about 0.08 degrees. The
    // second test lets a tilted agent go on to be righted.
    if (glm::dot(facing, flat) > 0.999999f * length &&
        (current * glm::vec3(0, 1, 0)).y > 0.999999f) {
        return;
    }
    // Forward is +Z: the yaw that turns +Z onto the walking direction.
    const float yaw = std::atan2(flat.x, flat.z);
    const glm::quat goal = glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f));
    // A quaternion and its negative are the same rotation, so the sign is dropped to measure the
    // shorter way round. The cap keeps rounding above 1 from making acos return NaN.
    const float cosHalf = std::min(1.0f, std::abs(glm::dot(current, goal)));
    const float angle = glm::degrees(2.0f * std::acos(cosHalf));
    const float turn = angularSpeed * deltaTime;
    // At 120 degrees per second a frame of 1/60 s allows 2 degrees, so a 90 degree gap is closed
    // by 2/90 of the way. The first case also takes an angle of 0, which must not reach the
    // division.
    t.SetRotation(angle <= turn ? goal : glm::slerp(current, goal, turn / angle));
}

}  // namespace engine
