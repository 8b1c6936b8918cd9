/*
 * Passes a component's requests on to its owner and the world, and records which per-frame steps
 * it lacks.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

// An override must not call this base version, or its step counts as empty. With only Update
// overridden, bits 0 and 2 end up set, giving 5.
void Component::FixedUpdate() {
    emptySteps_ |= 1u << 0;
}

void Component::Update() {
    emptySteps_ |= 1u << 1;
}

void Component::LateUpdate() {
    emptySteps_ |= 1u << 2;
}

Transform& Component::transform() const {
    return owner_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Told after the flag has changed, so the world finds the new state.
    World::Get().OnComponentEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
    return World::Get().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    World::Get().routines().Stop(id);
}

void Component::StopAllRoutines() {
    World::Get().routines().StopAll(this);
}

}  // namespace engine
