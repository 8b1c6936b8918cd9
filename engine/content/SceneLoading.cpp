/*
 * Loads scenes either at once or through a queue that the frame loop works off. LoadSceneAsync
 * adds an entry and returns its operation, which the queue shares with the caller; Advance then
 * updates that operation as it reads the file in one call and builds the scene in a later one.
 * Both ways end in Build.
 */
#include "engine/content/SceneLoading.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct Pending {
    std::shared_ptr<SceneLoadOperation> op;
    nlohmann::json file;
    bool read = false;
};

struct Loader {
    std::vector<Pending> pending;
    bool hooked = false;
};

Loader& L() {
    static Loader loader;
    return loader;
}

void Build(const std::string& name, const nlohmann::json& file, bool additive) {
    Scene& scene = World::Get().CreateScene(name, !additive);
    ContentLoader::BuildScene(file, scene, ContentLoader::ScenePath(name).string());
}

void Advance() {
    auto& pending = L().pending;
    if (pending.empty()) return;
    // One load at a time, in the order they were asked for.
    Pending& p = pending.front();
    try {
        if (!p.read) {
            p.file = ContentLoader::ReadJson(ContentLoader::ScenePath(p.op->sceneName));
            p.read = true;
            p.op->progress = 0.5f;
            // Leaves the entry at the front, so the next call builds it. Two queued loads
            // therefore take four calls.
            return;
        }
        Build(p.op->sceneName, p.file, p.op->additive);
        p.op->progress = 1.0f;
        p.op->isDone = true;
    } catch (const std::exception& e) {
        // progress stays where the failing step found it: 0 for the read, 0.5 for the build.
        p.op->error = e.what();
        Log::Error("Scene \"" + p.op->sceneName + "\" failed to load: " + e.what());
    }
    // Reached after a build or a failure, so a failed load doesn't hold up those behind it.
    pending.erase(pending.begin());
}

}  // namespace

std::shared_ptr<SceneLoadOperation> SceneLoading::LoadSceneAsync(const std::string& name,
                                                                 bool additive) {
    if (!ContentLoader::SceneExists(name)) {
        throw std::runtime_error("Scene \"" + name + "\" couldn't be loaded: no scene file " +
                                 ContentLoader::ScenePath(name).string());
    }
    // Adding Advance a second time would run two steps a frame.
    if (!L().hooked) {
        L().hooked = true;
        Engine::AddSystem(FramePhase::Update, &Advance);
    }
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName = name;
    op->additive = additive;
    L().pending.push_back({op, {}, false});
    return op;
}

void SceneLoading::LoadScene(const std::string& name, bool additive) {
    if (!ContentLoader::SceneExists(name)) {
        throw std::runtime_error("Scene \"" + name + "\" couldn't be loaded: no scene file " +
                                 ContentLoader::ScenePath(name).string());
    }
    Build(name, ContentLoader::ReadJson(ContentLoader::ScenePath(name)), additive);
}

// Dropped operations stay not done, with no error set.
void SceneLoading::Reset() {
    L().pending.clear();
}

}  // namespace engine
