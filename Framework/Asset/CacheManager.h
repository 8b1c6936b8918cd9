// The per-scene cache of asset packages read from the persistent-data folder.
//
// A package is a JSON file <persistent>/AssetBundle/<name>.ab mapping resource names to
// template descriptions. The game's scenes declare no packages, so in play the cache stays
// empty and GetResource yields nothing.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Asset/ICacheManager.h"
#include "Framework/Core/IMgr.h"

namespace Kestrel {

class AssetManager;

class CacheManager : public IMgr, public ICacheManager {
public:
    // `assetMgr` reads the packages and decides readiness; not owned.
    explicit CacheManager(AssetManager* assetMgr);

    // IMgr: Init does nothing; ready once the asset manager is; never skipped; Dispose unloads
    // every package and drops the queue (a package still being read is not kept).
    void Init() override {}
    bool IsInited() override;
    bool CanSkip() override { return false; }
    void Dispose() override;

    // Packages load in later frames through the asset manager; a missing or broken package is
    // logged as an error naming its file and skipped.
    void PreLoadAssetBundle(const std::map<eAssetType, std::vector<std::string>>& assets) override;
    bool IsLoadingAsset() override;
    float GetLoadingProgress() override;
    std::shared_ptr<TemplateAsset> GetResource(const std::string& name) override;
    // Drops the package of that name.
    void UnLoadResource(const std::string& name) override;
    // Drops every package recorded for the current scene, and the queue as Dispose does.
    void UnLoadCurrentSceneRes() override;

    bool HasPackage(const std::string& name) const { return packages_.count(name) != 0; }

    AssetManager* assetMgr = nullptr;

private:
    using Package = std::map<std::string, std::shared_ptr<TemplateAsset>>;

    void LoadNext();
    void DropQueue();

    std::deque<std::string> queue_;
    bool loading_ = false;
    std::size_t queuedTotal_ = 0;
    std::size_t loadedCount_ = 0;
    std::map<std::string, Package> packages_;
    std::vector<std::string> currentScene_;
    // Reads finishing after DropQueue (new session) or after this manager is gone are ignored.
    std::uint64_t session_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Kestrel
