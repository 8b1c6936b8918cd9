// A named node of the scene hierarchy that owns its transform, components and children.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;

namespace detail {
// One variable per component type: its address keys an object's component look-ups. Writable,
// so no two of them are ever folded into one address.
template <class T>
inline char componentTypeKey = 0;
}  // namespace detail

class SceneObject : public Object {
public:
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    // Makes an active object in the active scene (or under `parent`, keeping local placement 0).
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Activation runs OnEnable / OnDisable on the components of every object it changes.
    void SetActive(bool active);

    int layer = 0;
    std::string tag;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    SceneObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    SceneObject* GetChild(std::size_t index) const { return children_.at(index).get(); }
    // The object at a relative path of child names ("A/B/C"), or null.
    SceneObject* Find(std::string_view path) const;
    // Reparents; null moves the object to the root of its scene. Keeps the world placement when
    // `keepWorld` is true, else the local one.
    void SetParent(SceneObject* newParent, bool keepWorld = true);
    Scene* scene() const;
    // Index among its siblings.
    std::size_t SiblingIndex() const;
    // Moves the object to `index` among its parent's children (clamped; last when too large).
    // Objects at the root of a scene keep their place.
    void SetSiblingIndex(std::size_t index);

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // The first component (in the order they were added) that is a T, skipping those marked for
    // destruction. The answer per type is remembered until the object's components change, so
    // a look-up in a frame is a short scan of pointers, not a chain of casts.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Breadth-first list of this object and all its descendants.
    std::vector<SceneObject*> Descendants(bool includeInactive = true);

private:
    friend class World;
    friend class Scene;

    Component* AttachComponent(std::unique_ptr<Component> component);
    void PropagateActivation(bool becameActive);
    template <class T>
    T* FindComponent() const;
    template <class T>
    T* FindComponentInChildren(bool includeInactive) const;
    // Called whenever the list of components, or one's destroy mark, changes.
    void ForgetComponentLookups() const { lookups_.clear(); }

    // A remembered answer of GetComponent<T>: the key of T and the T found (null for none).
    struct ComponentLookup {
        const void* type;
        void* found;
    };

    std::string name_;
    bool activeSelf_ = true;
    Transform transform_;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on root objects; children ask their root
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<ComponentLookup> lookups_;
};

// Marks the object (and its children) for destruction at the end of the frame.
void Destroy(SceneObject* object);
// Marks one component for destruction at the end of the frame.
void Destroy(Component* component);
// Moves a root object into the scene that survives scene changes.
void DontDestroyOnLoad(SceneObject* object);

}  // namespace engine

#include "engine/core/Component.h"

template <class T, class... Args>
T* engine::SceneObject::AddComponent(Args&&... args) {
    return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* engine::SceneObject::GetComponent() const {
    const void* key = &detail::componentTypeKey<T>;
    for (const ComponentLookup& l : lookups_) {
        if (l.type == key) return static_cast<T*>(l.found);
    }
    T* found = FindComponent<T>();
    lookups_.push_back({key, const_cast<std::remove_cv_t<T>*>(found)});
    return found;
}

template <class T>
T* engine::SceneObject::FindComponent() const {
    for (const auto& c : components_) {
        if (c->IsPendingDestroy()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> engine::SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->IsPendingDestroy()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
T* engine::SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    return FindComponentInChildren<T>(includeInactive);
}

// Below an object active in the hierarchy, a child is active when it is active itself.
template <class T>
T* engine::SceneObject::FindComponentInChildren(bool includeInactive) const {
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_) {
        if (!includeInactive && !child->activeSelf_) continue;
        if (T* found = child->FindComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> engine::SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (const auto& child : children_) {
        for (T* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    }
    return out;
}

template <class T>
T* engine::SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}
