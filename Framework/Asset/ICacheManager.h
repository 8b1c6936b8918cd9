// What scene loading and the UI manager ask of the per-scene asset package cache.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Asset/Resources.h"
#include "Framework/Asset/eAssetType.h"

namespace Kestrel {

class ICacheManager {
public:
    virtual ~ICacheManager() = default;

    // Queues every named package for loading, one at a time, and records them for the current
    // scene.
    virtual void PreLoadAssetBundle(
        const std::map<eAssetType, std::vector<std::string>>& assets) = 0;
    // True while queued packages remain to be loaded.
    virtual bool IsLoadingAsset() = 0;
    // Share of the queue loaded so far, 0 to 1 (1 when nothing is queued).
    virtual float GetLoadingProgress() = 0;
    // The template of that name from a cached package, or null when none holds it.
    virtual std::shared_ptr<TemplateAsset> GetResource(const std::string& name) = 0;
    virtual void UnLoadResource(const std::string& name) = 0;
    virtual void UnLoadCurrentSceneRes() = 0;
};

}  // namespace Kestrel
