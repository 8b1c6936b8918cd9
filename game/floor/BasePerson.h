// The walking base of floor people: walks on the navigation mesh and runs one routine at a time.
#pragma once

#include <functional>
#include <glm/vec3.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/nav/NavMeshAgent.h"

class BasePerson : public engine::Component {
public:
    engine::NavMeshAgent* agent = nullptr;
    engine::Animator* animator = nullptr;  // of "Person"; bool IsRun
    engine::RoutineId CurrentEnumerator = 0;
    // Where the person stood at creation.
    glm::vec3 BirthPoint{0.0f};
    engine::SceneObject* PersonObj = nullptr;

    // Walks to `destination` and runs `callback` on arrival (within 0.5 units). Off the mesh it
    // logs "Not On NavMesh!" and does nothing.
    void MoveTo(glm::vec3 destination, std::function<void()> callback = {});
    // Stops the current routine and starts `routine` as the new one.
    void StartEnumerator(engine::Routine routine);
    virtual void StartMove();
    virtual void StopMove();

protected:
    void Awake() override;
    void OnDestroy() override { StopAllRoutines(); }

private:
    engine::Routine Arrive(glm::vec3 destination, std::function<void()> callback);
};
