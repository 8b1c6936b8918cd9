// A pool of copies of templates, by template name, kept as inactive children of its object.
#include "engine/pool/SpawnPool.h"

#include <algorithm>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Log.h"
#include "engine/pool/IPoolNotice.h"

namespace engine {

// Calling this again for a known name keeps its entry and adds `preload` more idle copies; a count
// of zero or less only makes the name spawnable. If a copy fails to load and throws, the entry and
// the earlier copies remain.
void SpawnPool::AddTemplate(const std::string& name, int preload) {
    Entry& entry = pools_[name];
    for (int i = 0; i < preload; ++i) {
        SceneObject* copy = MakeCopy(name);
        copy->SetActive(false);
        entry.idle.emplace_back(copy);
    }
}

// The copy starts under the pool's object and belongs to neither list until the caller files it.
SceneObject* SpawnPool::MakeCopy(const std::string& name) {
    SceneObject* copy = ContentLoader::Instantiate(name, &sceneObject());
    copy->SetName(name);
    return copy;
}

SceneObject* SpawnPool::Spawn(const std::string& name, SceneObject* parent) {
    auto it = pools_.find(name);
    if (it == pools_.end()) {
        Log::Error("SpawnPool " + sceneObject().name() + ": no template named \"" + name + "\"");
        return nullptr;
    }
    Entry& entry = it->second;
    // References whose object is gone test false; dropping them first makes front() below a live
    // copy.
    std::erase_if(entry.idle, [](const Ref<SceneObject>& r) { return !r; });
    SceneObject* copy = nullptr;
    if (!entry.idle.empty()) {
        // Despawn appends at the back, so the front is the copy idle longest: with A and B idle,
        // returning C and then spawning yields A.
        copy = entry.idle.front().get();
        entry.idle.erase(entry.idle.begin());
    } else {
        // A new copy is enabled below, once it counts as spawned, like a reused one: a behaviour
        // that starts its countdown in OnEnable only when spawned must see it so.
        copy = MakeCopy(name);
        copy->SetActive(false);
    }
    copy->SetParent(parent, false);
    Transform& t = copy->transform();
    // Reset after the reparenting, so a reused copy keeps nothing of its last placement.
    t.localPosition = glm::vec3(0.0f);
    t.localRotation = glm::quat(1, 0, 0, 0);
    t.localScale = glm::vec3(1.0f);
    entry.spawned.emplace_back(copy);
    copy->SetActive(true);
    SendPoolSpawn(*copy);
    return copy;
}

// Searches every template's spawned list by address, so the cost grows with the copies handed out.
// `index` is written only on a match and holds until that list changes.
SpawnPool::Entry* SpawnPool::EntryOf(const SceneObject* object, std::size_t* index) {
    if (!object) return nullptr;
    for (auto& [name, entry] : pools_) {
        for (std::size_t i = 0; i < entry.spawned.size(); ++i) {
            if (entry.spawned[i].get() == object) {
                *index = i;
                return &entry;
            }
        }
    }
    return nullptr;
}

bool SpawnPool::Despawn(SceneObject* object) {
    std::size_t index = 0;
    Entry* entry = EntryOf(object, &index);
    if (!entry) return false;
    // Unlisted before the notice, so a component that calls Despawn again from OnPoolUnSpawn gets
    // false and the copy is not filed as idle twice.
    entry->spawned.erase(entry->spawned.begin() + std::ptrdiff_t(index));
    SendPoolUnSpawn(*object);
    object->SetActive(false);
    object->SetParent(&sceneObject(), false);
    entry->idle.emplace_back(object);
    return true;
}

bool SpawnPool::IsSpawned(const SceneObject* object) const {
    std::size_t index = 0;
    return const_cast<SpawnPool*>(this)->EntryOf(object, &index) != nullptr;
}

// Copies destroyed while handed out can stay listed, so only references that still test true are
// counted.
int SpawnPool::CountSpawned(const std::string& name) const {
    auto it = pools_.find(name);
    if (it == pools_.end()) return 0;
    return int(std::count_if(it->second.spawned.begin(), it->second.spawned.end(),
                             [](const Ref<SceneObject>& r) { return bool(r); }));
}

int SpawnPool::CountIdle(const std::string& name) const {
    auto it = pools_.find(name);
    if (it == pools_.end()) return 0;
    return int(std::count_if(it->second.idle.begin(), it->second.idle.end(),
                             [](const Ref<SceneObject>& r) { return bool(r); }));
}

void SpawnPool::RegisterContentType() {
    ComponentRegistry::Register<SpawnPool>(
        "SpawnPool", [](SpawnPool& pool, const nlohmann::json& f, ContentContext& ctx) {
            // A missing "templates" key adds nothing; a bad entry throws after the entries before
            // it were added.
            for (const auto& t : f.value("templates", nlohmann::json::array())) {
                if (!t.is_object() || !t.contains("name") || !t["name"].is_string()) {
                    throw std::runtime_error(ctx.source() +
                                             ": SpawnPool template entry needs a \"name\"");
                }
                pool.AddTemplate(t["name"].get<std::string>(), t.value("preload", 0));
            }
        });
}

}  // namespace engine
