// What the game asks of the scene manager.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Framework/Scene/SceneData.h"

namespace Kestrel {

class ISceneManager {
public:
    // Receives the loading progress, 0 to 1.
    using ProgressCallback = std::function<void(float)>;
    using FinishCallback = std::function<void()>;
    // Receives the loader's error text when a scene cannot be loaded.
    using FailCallback = std::function<void(const std::string&)>;

    virtual ~ISceneManager() = default;
    virtual void ChangeScene(const std::string& scene, ProgressCallback progressCb,
                             FinishCallback finishCb, float minSec) = 0;
    virtual void ChangeScene(const std::vector<std::string>& scenes, ProgressCallback progressCb,
                             FinishCallback finishCb, float minSec) = 0;
    virtual void ChangeScene(const SceneData& scene, ProgressCallback progressCb,
                             FinishCallback finishCb, float minSec, FailCallback failCb = {}) = 0;
    virtual bool IsLoadingScene() = 0;
};

}  // namespace Kestrel
