/*
 * Builds and edits the tree of scene objects. An object in the tree is owned by its parent's
 * children_ or by a scene's roots, so moving it means taking its unique_ptr out of one list and
 * putting it into another. Changes of the effective active state travel down through
 * PropagateActivation, which reports them to World; World is also told of attached components and
 * does the queued destruction.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <deque>

#include "engine/core/World.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() {
    // Children first, then components, so a component never outlives its object's children.
    children_.clear();
    // The look-ups hold raw component pointers, so they must not outlast the components.
    ForgetComponentLookups();
    components_.clear();
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(std::move(name));
    SceneObject* raw = object.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        World::Get().ActiveScene().AdoptRoot(std::move(object));
    }
    return raw;
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_) return false;
    }
    return true;
}

// Compares the state in the hierarchy, not just the flag: switching an object on under an inactive
// parent gives false before and after, so nothing is propagated.
void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    const bool now = activeInHierarchy();
    if (was != now) PropagateActivation(now);
}

void SceneObject::PropagateActivation(bool becameActive) {
    World::Get().OnActivationChanged(*this, becameActive);
    // Children that are switched off themselves are skipped with all below them, since they stay
    // inactive either way. An index stays usable if a callback adds children.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i]->activeSelf_) children_[i]->PropagateActivation(becameActive);
    }
}

// An empty path gives this object. At each level only the first child with the name is followed; a
// later namesake is not tried.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name_ == head) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(current);
}

Scene* SceneObject::scene() const {
    const SceneObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->scene_;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const std::size_t from = SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + std::ptrdiff_t(from));
    // The index applies to the list without the object: moving B to 2 in A, B, C, D first leaves
    // A, C, D, then gives A, C, B, D.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + std::ptrdiff_t(index), std::move(self));
}

std::size_t SceneObject::SiblingIndex() const {
    if (parent_) {
        for (std::size_t i = 0; i < parent_->children_.size(); ++i) {
            if (parent_->children_[i].get() == this) return i;
        }
    } else if (scene_) {
        for (std::size_t i = 0; i < scene_->roots().size(); ++i) {
            if (scene_->roots()[i].get() == this) return i;
        }
    }
    return 0;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    for (const SceneObject* p = newParent; p; p = p->parent_) {
        if (p == this) return;  // would make a cycle
    }
    // Read before the move, while the old parent still defines the world placement.
    const glm::vec3 pos = transform_.position();
    const glm::quat rot = transform_.rotation();
    const glm::vec3 scale = transform_.lossyScale();
    const bool was = activeInHierarchy();
    Scene* oldScene = scene();

    std::unique_ptr<SceneObject> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [this](const auto& c) { return c.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
    } else if (oldScene) {
        self = oldScene->ReleaseRoot(this);
    }
    // Neither a parent nor a scene owned the object, so there is no ownership to move and nothing
    // has changed yet.
    if (!self) return;
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(self));
    } else {
        (oldScene ? *oldScene : World::Get().ActiveScene()).AdoptRoot(std::move(self));
    }
    // The cached placement still belongs to the old parent, and with keepWorld false no local
    // write would mark it stale.
    transform_.ParentChanged();
    if (keepWorld) {
        transform_.SetPosition(pos);
        transform_.SetRotation(rot);
        // Scale is divided per axis: world scale 2 under a parent of scale 4 becomes local scale
        // 0.5.
        const glm::vec3 parentScale = newParent ? newParent->transform_.lossyScale() : glm::vec3(1);
        transform_.localScale = scale / glm::max(parentScale, glm::vec3(1e-6f));
    }
    const bool now = activeInHierarchy();
    if (was != now) PropagateActivation(now);
}

Component* SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    components_.push_back(std::move(component));
    // A remembered null for this type would otherwise hide the new component.
    ForgetComponentLookups();
    World::Get().OnComponentAttached(raw);
    return raw;
}

std::vector<SceneObject*> SceneObject::Descendants(bool includeInactive) {
    std::vector<SceneObject*> out;
    std::deque<SceneObject*> queue{this};
    while (!queue.empty()) {
        SceneObject* o = queue.front();
        queue.pop_front();
        // Skipping an object also leaves out its whole subtree. Only activeSelf_ is tested, so
        // inactive ancestors of the starting object make no difference.
        if (!includeInactive && !o->activeSelf_) continue;
        out.push_back(o);
        for (const auto& c : o->children_) queue.push_back(c.get());
    }
    return out;
}

void Destroy(SceneObject* object) {
    if (object) World::Get().QueueDestroy(object);
}

void Destroy(Component* component) {
    if (component) World::Get().QueueDestroy(component);
}

void DontDestroyOnLoad(SceneObject* object) {
    if (object) World::Get().MoveToPersistent(object);
}

}  // namespace engine
