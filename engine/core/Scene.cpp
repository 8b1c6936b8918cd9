/*
 * Holds the root objects of one scene and passes their ownership in and out; the roots still held
 * are destroyed with the scene.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace engine {

// Defined here, where SceneObject is a complete type, because unique_ptr needs that to delete the
// roots.
Scene::~Scene() = default;

SceneObject* Scene::Find(const std::string& path) const {
    const auto slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->name() != head) continue;
        if (slash == std::string::npos) return root.get();
        // A root that lacks the rest of the path does not end the search: a later root of the same
        // name is tried.
        if (SceneObject* found = root->Find(std::string_view(path).substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::AdoptRoot(std::unique_ptr<SceneObject> object) {
    object->scene_ = this;
    object->parent_ = nullptr;
    roots_.push_back(std::move(object));
}

std::unique_ptr<SceneObject> Scene::ReleaseRoot(SceneObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(),
                           [object](const auto& r) { return r.get() == object; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<SceneObject> out = std::move(*it);
    roots_.erase(it);
    out->scene_ = nullptr;
    return out;
}

}  // namespace engine
