/*
 * Drives components through their life, from attachment to release. OnComponentAttached registers
 * each one and enters it in the three step lists; Activate then runs Awake and OnEnable and queues
 * its Start, which RunFixedUpdate and RunUpdate work off before they step. Destruction takes two
 * stages: QueueDestroy only marks and queues, and FlushDestroyed later runs the callbacks and
 * frees the memory. Callbacks may re-enter this code at nearly any point, so the raw-pointer lists
 * are walked by index, retired entries are set to null instead of erased, and the gaps are closed
 * once no step is running.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Component callbacks are guarded one by one, so a failing behaviour does not stop the frame.
template <class F>
void Guarded(Component* c, const char* phase, F&& f) {
    try {
        f();
    } catch (const ReportedFailure&) {
        // Logged once already, where the run failed.
    } catch (const std::exception& e) {
        Log::Error(std::string(phase) + " of " + c->sceneObject().name() + ": " + e.what());
    } catch (...) {
        Log::Error(std::string(phase) + " of " + c->sceneObject().name() + ": unknown error");
    }
}

// True when the component, its object or an ancestor is marked for destruction: content that
// failed to build is not woken on its way out.
bool InDestroyedTree(const Component& c) {
    if (c.IsPendingDestroy()) return true;
    for (const SceneObject* o = &c.sceneObject(); o; o = o->parent()) {
        if (o->IsPendingDestroy()) return true;
    }
    return false;
}

}  // namespace

World& World::Get() {
    static World world;
    return world;
}

// Index 0 must hold the persistent scene from the start: PersistentScene returns the front, and
// the loops over ordinary scenes begin at 1.
World::World() {
    scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad"));
}

void World::Reset() {
    World& w = Get();
    w.destroyObjects_.clear();
    w.destroyComponents_.clear();
    w.batched_.clear();
    w.batchDepth_ = 0;
    // Roots are taken from the back and the list is read again each time, since an OnDestroy may
    // change it. The registries below are cleared only afterwards, because RetireComponent still
    // looks up its slots in them.
    for (auto& scene : w.scenes_) {
        while (!scene->roots_.empty()) w.DestroyNow(scene->roots_.back().get());
    }
    w.scenes_.clear();
    w.scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad"));
    w.active_ = nullptr;
    w.routines_.Clear();
    w.components_.clear();
    w.hasNullSlots_ = false;
    for (StepList& list : w.steps_) {
        list.items.clear();
        list.holes = false;
    }
    w.starting_.clear();
    w.startingNow_.clear();
    Time::Reset();
    Engine::ResetClock();
}

Scene& World::ActiveScene() {
    if (!active_) {
        scenes_.push_back(std::make_unique<Scene>("Untitled"));
        active_ = scenes_.back().get();
    }
    return *active_;
}

Scene& World::PersistentScene() {
    return *scenes_.front();
}

std::vector<Scene*> World::LoadedScenes() {
    std::vector<Scene*> out;
    // The persistent scene goes last, so Find and FindObjectOfType prefer a match in an ordinary
    // scene.
    for (std::size_t i = 1; i < scenes_.size(); ++i) out.push_back(scenes_[i].get());
    out.push_back(scenes_.front().get());
    return out;
}

Scene& World::CreateScene(const std::string& name, bool replace) {
    if (replace) {
        for (std::size_t i = 1; i < scenes_.size(); ++i) {
            Scene& s = *scenes_[i];
            while (!s.roots_.empty()) DestroyNow(s.roots_.back().get());
        }
        // This can free the scene active_ points to, so active_ must be set again before anything
        // reads it.
        scenes_.erase(scenes_.begin() + 1, scenes_.end());
    }
    scenes_.push_back(std::make_unique<Scene>(name));
    active_ = scenes_.back().get();
    return *active_;
}

SceneObject* World::Find(const std::string& path) {
    for (Scene* s : LoadedScenes()) {
        if (SceneObject* o = s->Find(path)) return o;
    }
    return nullptr;
}

void World::OnComponentAttached(Component* c) {
    // The component remembers its index in every list, which lets RetireComponent clear its
    // entries without a search. slot_ also serves as the attachment order that RunStarts sorts by.
    c->slot_ = components_.size();
    components_.push_back(c);
    for (int k = 0; k < kStepCount; ++k) {
        c->stepSlots_[k] = steps_[k].items.size();
        steps_[k].items.push_back(c);
    }
    if (batchDepth_ > 0) {
        batched_.emplace_back(c);
        return;
    }
    if (c->owner_->activeInHierarchy()) Activate(c);
}

// Awake runs once and does not depend on enabled_; OnEnable needs the component enabled and its
// object active. Both flags are set before their callback, so a callback that leads back here does
// not run twice.
void World::Activate(Component* c) {
    if (c->destroyed_) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        Guarded(c, "Awake", [c] { c->Awake(); });
    }
    // Everything is tested after Awake, which may have disabled or destroyed the component or
    // deactivated its object.
    if (c->enabled_ && !c->enabledCalled_ && !c->destroyed_ && c->owner_->activeInHierarchy()) {
        c->enabledCalled_ = true;
        // Enabling, disabling and enabling again before the first Start queues the component
        // twice; RunStarts skips the second entry because started_ is set by then.
        if (!c->started_) starting_.push_back(c);
        Guarded(c, "OnEnable", [c] { c->OnEnable(); });
    }
}

void World::Deactivate(Component* c) {
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    Guarded(c, "OnDisable", [c] { c->OnDisable(); });
}

void World::OnActivationChanged(SceneObject& object, bool nowActive) {
    if (batchDepth_ > 0) return;
    // The size is read on each pass because a callback may add components. Only this object's own
    // components are handled, not those of its children.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (nowActive) {
            Activate(c);
        } else {
            // Deactivating the object stops routines as well; disabling just the component, in
            // OnComponentEnabledChanged, leaves them running.
            routines_.StopAll(c);
            Deactivate(c);
        }
    }
}

void World::OnComponentEnabledChanged(Component* c) {
    // On an inactive object the change has no immediate effect; Activate reads enabled_ when the
    // object becomes active.
    if (batchDepth_ > 0 || !c->owner_->activeInHierarchy()) return;
    if (c->enabled_) {
        Activate(c);
    } else {
        Deactivate(c);
    }
}

void World::BeginBatch() {
    ++batchDepth_;
}

void World::EndBatch() {
    // Only the outermost end goes on: with depth 2 the first call leaves 1 and returns, the second
    // reaches 0 and wakes the components. A call without an open batch is ignored.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    std::vector<Ref<Component>> pending;
    // Moved to a local list first, as an Awake may open another batch and append to batched_
    // during the loop.
    pending.swap(batched_);
    for (auto& ref : pending) {
        Component* c = ref.get();
        if (c && !InDestroyedTree(*c) && c->owner_->activeInHierarchy()) Activate(c);
    }
}

void World::RunStarts() {
    if (starting_.empty()) return;
    // Starts run in the order the components were attached, as if the whole list were walked.
    startingNow_.swap(starting_);
    // Nulls left by RetireComponent must go before the sort, whose comparison dereferences both
    // pointers.
    std::erase(startingNow_, nullptr);
    std::sort(startingNow_.begin(), startingNow_.end(),
              [](const Component* a, const Component* b) { return a->slot_ < b->slot_; });
    // A Start may destroy a component further along, which turns its entry null, hence the check
    // on each pass. Components enabled by a Start land in starting_ and wait for the next
    // RunStarts.
    for (std::size_t i = 0; i < startingNow_.size(); ++i) {
        Component* c = startingNow_[i];
        // One disabled again before its Start waits for its next OnEnable.
        if (!c || c->started_ || !c->awoken_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        Guarded(c, "Start", [c] { c->Start(); });
    }
    startingNow_.clear();
}

void World::RunStep(Step step, void (Component::*phase)(), const char* name) {
    // Components added while the step runs get their first call in the next frame.
    StepList& list = steps_[step];
    const unsigned char bit = static_cast<unsigned char>(1u << step);
    const std::size_t count = list.items.size();
    // While this count is above zero the step lists are not compacted, so index i keeps meaning
    // the same entry even if a callback flushes destroys.
    ++stepsRunning_;
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list.items[i];
        if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
        Guarded(c, name, [c, phase] { (c->*phase)(); });
        // Read back through the list: the call may have destroyed the component.
        if (list.items[i] == c && (c->emptySteps_ & bit)) {
            list.items[i] = nullptr;
            list.holes = true;
        }
    }
    if (--stepsRunning_ == 0) CompactSteps();
}

// Closes the gaps in place and keeps the order: [a, null, b] becomes [a, b], and b's stored slot
// changes from 2 to 1.
void World::CompactSteps() {
    for (int k = 0; k < kStepCount; ++k) {
        StepList& list = steps_[k];
        if (!list.holes) continue;
        std::size_t out = 0;
        for (Component* c : list.items) {
            if (!c) continue;
            c->stepSlots_[k] = out;
            list.items[out++] = c;
        }
        list.items.resize(out);
        list.holes = false;
    }
}

void World::RunFixedUpdate() {
    RunStarts();
    RunStep(kFixedStep, &Component::FixedUpdate, "FixedUpdate");
}

void World::RunUpdate() {
    RunStarts();
    RunStep(kUpdateStep, &Component::Update, "Update");
}

// Starts are not run here, so a component enabled during Update fails the started_ test in RunStep
// and gets no LateUpdate this frame.
void World::RunLateUpdate() {
    RunStep(kLateStep, &Component::LateUpdate, "LateUpdate");
}

void World::QueueDestroy(SceneObject* object) {
    if (object->pendingDestroy_) return;
    object->pendingDestroy_ = true;
    destroyObjects_.emplace_back(object);
}

void World::QueueDestroy(Component* component) {
    if (component->pendingDestroy_) return;
    component->pendingDestroy_ = true;
    if (component->owner_) component->owner_->ForgetComponentLookups();
    destroyComponents_.emplace_back(component);
}

// Scenes own only root objects, so the whole tree above and below the object moves with its root.
void World::MoveToPersistent(SceneObject* object) {
    SceneObject* root = object;
    while (root->parent_) root = root->parent_;
    Scene* from = root->scene();
    if (!from || from == &PersistentScene()) return;
    if (auto owned = from->ReleaseRoot(root)) PersistentScene().AdoptRoot(std::move(owned));
}

void World::FlushDestroyed() {
    // OnDestroy may destroy more; keep going until nothing is queued.
    // The lists being worked off are kept for the next frame, so a steady game does not
    // allocate them again; a nested flush finds them taken and starts fresh ones.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        std::vector<Ref<Component>> comps = std::move(spareComponents_);
        // The swap leaves an empty queue behind, so destroys requested by an OnDestroy go there
        // and do not disturb the list being walked.
        comps.swap(destroyComponents_);
        for (auto& ref : comps) {
            if (Component* c = ref.get()) DestroyComponentNow(c);
        }
        comps.clear();
        spareComponents_ = std::move(comps);
        std::vector<Ref<SceneObject>> objects = std::move(spareObjects_);
        objects.swap(destroyObjects_);
        for (auto& ref : objects) {
            // The reference is tested first because an earlier entry may have freed the object,
            // for instance when a parent was queued before its child.
            if (SceneObject* o = ref.get()) DestroyNow(o);
        }
        objects.clear();
        spareObjects_ = std::move(objects);
    }
    Compact();
}

void World::CallOnDestroy(SceneObject& object) {
    // By index, and again until nothing new appears: an OnDestroy may add children or
    // components to the object being destroyed, and a child added after the children were
    // retired would be freed with its components still registered for updates.
    std::size_t children = 0, components = 0;
    while (children < object.children_.size() || components < object.components_.size()) {
        for (; children < object.children_.size(); ++children) {
            CallOnDestroy(*object.children_[children]);
        }
        for (; components < object.components_.size(); ++components) {
            RetireComponent(object.components_[components].get());
        }
    }
}

// The order matters: OnDisable comes before OnDestroy, and destroyed_ is set between them so that
// OnDestroy can neither retire the component again nor reactivate it. A component that never had
// its Awake gets no OnDestroy.
void World::RetireComponent(Component* c) {
    if (c->destroyed_) return;
    routines_.StopAll(c);
    Deactivate(c);
    c->destroyed_ = true;
    if (c->awoken_) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
    if (c->slot_ < components_.size() && components_[c->slot_] == c) {
        components_[c->slot_] = nullptr;
        hasNullSlots_ = true;
    }
    for (int k = 0; k < kStepCount; ++k) {
        StepList& list = steps_[k];
        const std::size_t slot = c->stepSlots_[k];
        // RunStep may have dropped the component already, and after compaction its old slot can
        // belong to another one; the comparison keeps that one registered.
        if (slot < list.items.size() && list.items[slot] == c) {
            list.items[slot] = nullptr;
            list.holes = true;
        }
    }
    // Replaced by null, not erased, since RunStarts may be walking startingNow_ by index; this
    // also catches duplicate entries.
    std::replace(starting_.begin(), starting_.end(), c, static_cast<Component*>(nullptr));
    std::replace(startingNow_.begin(), startingNow_.end(), c, static_cast<Component*>(nullptr));
}

// Callbacks run while the object is still attached to its parent or scene. Its position is looked
// up only afterwards, because they may have changed the sibling list.
void World::DestroyNow(SceneObject* object) {
    CallOnDestroy(*object);
    std::unique_ptr<SceneObject> owned;
    if (SceneObject* parent = object->parent_) {
        auto& siblings = parent->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [object](const auto& c) { return c.get() == object; });
        if (it != siblings.end()) {
            owned = std::move(*it);
            siblings.erase(it);
        }
    } else if (Scene* s = object->scene_) {
        owned = s->ReleaseRoot(object);
    }
    // `owned` goes out of scope here: the object, its children and components are freed.
}

void World::DestroyComponentNow(Component* c) {
    // Taken before the erase below frees the component, since the owner is still needed after it.
    SceneObject& owner = *c->owner_;
    RetireComponent(c);
    auto& list = owner.components_;
    list.erase(
        std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }),
        list.end());
    owner.ForgetComponentLookups();
}

void World::Compact() {
    // A flush from inside a step leaves the step lists alone; the outermost RunStep compacts them
    // when it ends. components_ can be compacted regardless, as no callback runs while it is
    // walked.
    if (stepsRunning_ == 0) CompactSteps();
    if (!hasNullSlots_) return;
    std::size_t out = 0;
    for (Component* c : components_) {
        if (!c) continue;
        c->slot_ = out;
        components_[out++] = c;
    }
    components_.resize(out);
    hasNullSlots_ = false;
}

}  // namespace engine
