// Owns the loaded scenes and runs the component lifecycle, routines and deferred destroys.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

namespace engine {

class Component;
class SceneObject;

class World {
public:
    static World& Get();
    // Destroys every object at once (OnDestroy included), drops the scenes, stops every routine
    // and resets the clock: a clean slate for tests and for a new run.
    static void Reset();

    // The scene new objects go to; created on first use with the name "Untitled".
    Scene& ActiveScene();
    // The scene of the objects kept across scene changes ("DontDestroyOnLoad").
    Scene& PersistentScene();
    std::vector<Scene*> LoadedScenes();
    // Adds an empty scene; with `replace` every other scene (not the persistent one) is
    // destroyed first. The new scene becomes the active one.
    Scene& CreateScene(const std::string& name, bool replace);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    // A root object of any loaded scene by name, or a path below it.
    SceneObject* Find(const std::string& path);

    RoutineScheduler& routines() { return routines_; }

    // Frame loop phases.
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroyed();

    // While loading content, lifecycle calls wait until the whole batch is built and read.
    void BeginBatch();
    void EndBatch();

    // Internal: used by SceneObject and Component.
    void OnComponentAttached(Component* c);
    void OnActivationChanged(SceneObject& object, bool nowActive);
    void OnComponentEnabledChanged(Component* c);
    void QueueDestroy(SceneObject* object);
    void QueueDestroy(Component* component);
    void MoveToPersistent(SceneObject* object);

private:
    // The components that may have one per-frame step, in the order they were attached. A
    // component whose step turns out to be the empty base version leaves the list.
    struct StepList {
        std::vector<Component*> items;
        bool holes = false;
    };
    enum Step { kFixedStep = 0, kUpdateStep = 1, kLateStep = 2, kStepCount = 3 };

    World();
    void Activate(Component* c);
    void Deactivate(Component* c);
    void RunStarts();
    void RunStep(Step step, void (Component::*phase)(), const char* name);
    void CompactSteps();
    void DestroyNow(SceneObject* object);
    void DestroyComponentNow(Component* c);
    void CallOnDestroy(SceneObject& object);
    // Stops, disables and runs OnDestroy of one component, once; frees its update slot.
    void RetireComponent(Component* c);
    void Compact();

    std::vector<std::unique_ptr<Scene>> scenes_;  // [0] is the persistent scene
    Scene* active_ = nullptr;
    std::vector<Component*> components_;  // every live component; null slots are compacted
    bool hasNullSlots_ = false;
    StepList steps_[kStepCount];
    int stepsRunning_ = 0;  // a step may run a nested frame; lists are compacted outside
    // Enabled components still waiting for their Start (and the batch being started now).
    std::vector<Component*> starting_;
    std::vector<Component*> startingNow_;
    std::vector<Ref<SceneObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    // Emptied lists FlushDestroyed keeps for the next frame.
    std::vector<Ref<SceneObject>> spareObjects_;
    std::vector<Ref<Component>> spareComponents_;
    int batchDepth_ = 0;
    std::vector<Ref<Component>> batched_;
    RoutineScheduler routines_;
};

}  // namespace engine

#include "engine/core/SceneObject.h"

template <class T>
T* engine::World::FindObjectOfType(bool includeInactive) {
    for (Scene* s : LoadedScenes()) {
        for (const auto& root : s->roots()) {
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> engine::World::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (Scene* s : LoadedScenes()) {
        for (const auto& root : s->roots()) {
            for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        }
    }
    return out;
}
