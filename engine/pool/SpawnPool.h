// A pool of copies of templates, by template name, kept as inactive children of its object.
//
// Content type "SpawnPool": {"templates": [{"name": "Rubber", "preload": 4}, ...]}; each name
// is a template of assets/Templates instantiated through ContentLoader.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class SpawnPool : public Component {
public:
    // Makes `name` spawnable; `preload` copies are made at once and kept idle.
    void AddTemplate(const std::string& name, int preload = 0);
    bool HasTemplate(const std::string& name) const { return pools_.count(name) != 0; }

    // A copy of template `name`, active, under `parent` (null: the scene root) at local
    // placement zero and unit scale, after its components got OnPoolSpawn. Idle copies are
    // reused, oldest idle first. Null (and an error line) for a name never added; a broken
    // template file throws from the content loader.
    SceneObject* Spawn(const std::string& name, SceneObject* parent = nullptr);
    // Takes a copy back: OnPoolUnSpawn, deactivated, moved under the pool's object. False (and
    // nothing done) for an object this pool did not hand out or already has back.
    bool Despawn(SceneObject* object);
    bool IsSpawned(const SceneObject* object) const;

    int CountSpawned(const std::string& name) const;
    int CountIdle(const std::string& name) const;

    static void RegisterContentType();

private:
    struct Entry {
        std::vector<Ref<SceneObject>> idle;
        std::vector<Ref<SceneObject>> spawned;
    };

    SceneObject* MakeCopy(const std::string& name);
    Entry* EntryOf(const SceneObject* object, std::size_t* index);

    std::map<std::string, Entry> pools_;
};

}  // namespace engine
