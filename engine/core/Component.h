// Behaviour attached to a scene object, with the usual lifecycle called by the frame loop.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/FreeListPool.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;

// Lifecycle, in order: Awake (once, when the object is first active), OnEnable (each time it
// becomes active and enabled), Start (once, before its first update), then FixedUpdate every
// fixed step, Update and LateUpdate every frame, OnDisable, and OnDestroy at the end of the frame
// it was destroyed in. Components of inactive objects get none of the per-frame calls.
class Component : public Object {
public:
    ~Component() override;

    // Components are added and destroyed all through play (a rubber's trigger each time it goes
    // onto the belt): their memory comes from the thread's free lists.
    static void* operator new(std::size_t size) { return FreeListPool::ThreadAllocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        FreeListPool::ThreadFree(block, size);
    }

    SceneObject& sceneObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Runs the routine at once until its first wait; then the frame loop resumes it. The routine
    // stops when this component is destroyed or its object is deactivated.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Called by the physics layer at the fixed step where another collider enters this trigger.
    virtual void OnTriggerEnter(Component& other) {}
    virtual void OnTriggerExit(Component& other) {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions of the three per-frame steps tell the world that this component has no
    // such step: it is then left out of that step's list and never called for it again.
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class World;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;      // OnDestroy ran
    std::size_t slot_ = 0;        // index in the world's component list
    // Index in the world's list of each per-frame step, and the steps found to be empty.
    std::size_t stepSlots_[3] = {0, 0, 0};
    unsigned char emptySteps_ = 0;
};

}  // namespace engine

#include "engine/core/SceneObject.h"

template <class T>
T* engine::Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
