// The panel manager of the registry.
#include "Framework/UI/UIManager.h"

#include "Framework/Asset/AssetManager.h"
#include "engine/core/World.h"

namespace Kestrel {

namespace {

engine::SceneObject* FindAnywhere(const std::string& name) {
    for (engine::Scene* scene : engine::World::Get().LoadedScenes()) {
        for (const auto& root : scene->roots()) {
            for (engine::SceneObject* object : root->Descendants()) {
                if (object->name() == name) return object;
            }
        }
    }
    return nullptr;
}

}  // namespace

void UIManager::Init() {
    uiRoot = FindAnywhere("UIRoot");
    if (uiRoot || uiType != eUIType::CanvasUI) return;
    engine::SceneObject* root = engine::SceneObject::Create("UIRoot");
    engine::DontDestroyOnLoad(root);
    uiRoot = root;
}

bool UIManager::IsInited() {
    return assetMgr && assetMgr->IsInited() && uiRoot;
}

}  // namespace Kestrel
