// Walking on the navigation mesh.
#include "game/floor/BasePerson.h"

#include <glm/geometric.hpp>

#include "engine/core/Log.h"

// Walks a person by letting the navigation agent move it while a routine watches the distance
// left. MoveTo starts both, and Arrive ends the walk and runs the callback. A single routine slot
// is shared, so a new walk or routine replaces the running one, whose callback is then dropped.
void BasePerson::Awake() {
    agent = GetComponent<engine::NavMeshAgent>();
    PersonObj = sceneObject().Find("Person");
    animator = PersonObj ? PersonObj->GetComponentInChildren<engine::Animator>(true) : nullptr;
    BirthPoint = transform().position();
}

void BasePerson::MoveTo(glm::vec3 destination, std::function<void()> callback) {
    if (!agent || !agent->isOnNavMesh()) {
        engine::Log::Error("Not On NavMesh!");
        return;
    }
    // StartMove and StopMove use the agent unchecked, so the test above must come first.
    StartMove();
    agent->SetDestination(destination);
    StartEnumerator(Arrive(destination, std::move(callback)));
}

// The destination must be reachable to within 0.5 units, or the wait goes on. Stopping before the
// callback lets the callback set off on a new walk without having it halted.
engine::Routine BasePerson::Arrive(glm::vec3 destination, std::function<void()> callback) {
    while (glm::distance(transform().position(), destination) > 0.5f) co_await engine::NextFrame{};
    StopMove();
    if (callback) callback();
}

void BasePerson::StartEnumerator(engine::Routine routine) {
    if (CurrentEnumerator) StopRoutine(CurrentEnumerator);
    CurrentEnumerator = StartRoutine(std::move(routine));
}

void BasePerson::StartMove() {
    agent->SetStopped(false);
    if (animator) animator->SetBool("IsRun", true);
}

void BasePerson::StopMove() {
    agent->SetStopped(true);
    if (animator) animator->SetBool("IsRun", false);
}
