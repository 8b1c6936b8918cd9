// The per-scene cache of asset packages read from the persistent-data folder.
#include "Framework/Asset/CacheManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Framework/Asset/AssetManager.h"
#include "engine/core/Log.h"
#include "engine/io/AsyncFileRead.h"

namespace Kestrel {

CacheManager::CacheManager(AssetManager* assetMgr) : assetMgr(assetMgr) {}

bool CacheManager::IsInited() {
    return assetMgr && assetMgr->IsInited();
}

void CacheManager::Dispose() {
    DropQueue();
    packages_.clear();
    currentScene_.clear();
}

// Clearing loading_ lets PreLoadAssetBundle start a new chain at once, while the old read is still
// running. The raised session number keeps that old read from touching the new queue or its
// counters.
void CacheManager::DropQueue() {
    queue_.clear();
    loading_ = false;
    // The read in flight still finishes; its package is not wanted any more.
    ++session_;
    queuedTotal_ = loadedCount_ = 0;
}

void CacheManager::PreLoadAssetBundle(
    const std::map<eAssetType, std::vector<std::string>>& assets) {
    for (const auto& [type, names] : assets) {
        for (const auto& name : names) {
            // Only the name identifies a package; the kind is ignored. A name already cached or
            // waiting is skipped, so it is neither counted nor recorded twice.
            if (packages_.count(name) || std::count(queue_.begin(), queue_.end(), name)) continue;
            queue_.push_back(name);
            ++queuedTotal_;
            currentScene_.push_back(name);
        }
    }
    if (!loading_) LoadNext();
}

// Loads one package at a time: each finished read calls this again, until the empty queue clears
// loading_.
void CacheManager::LoadNext() {
    if (queue_.empty() || !assetMgr) {
        loading_ = false;
        return;
    }
    loading_ = true;
    // The name stays at the front while it is being read, so the duplicate check in
    // PreLoadAssetBundle still sees it.
    std::string name = queue_.front();
    const std::weak_ptr<bool> alive = alive_;
    const std::uint64_t session = session_;
    assetMgr->LoadAssetBundleFromSD(name, [this, name, alive,
                                           session](const engine::AsyncFileRead& request) {
        // The alive_ test has to come first: session_ belongs to this manager and must not be read
        // once it is gone.
        if (alive.expired() || session != session_) return;
        if (!queue_.empty() && queue_.front() == name) queue_.pop_front();
        // Failed packages count too, otherwise the progress would never reach 1.
        ++loadedCount_;
        if (!request.succeeded()) {
            engine::Log::Error(request.path().string() + ": asset package not loaded (" +
                               request.error() + ")");
        } else {
            auto json = nlohmann::json::parse(request.bytes(), nullptr, false);
            if (json.is_discarded() || !json.is_object()) {
                engine::Log::Error(request.path().string() +
                                   ": asset package is not a JSON object of templates");
            } else {
                Package& package = packages_[name];
                for (auto& [key, description] : json.items()) {
                    package[key] =
                        std::make_shared<TemplateAsset>(TemplateAsset{request.path(), description});
                }
            }
        }
        LoadNext();
    });
}

bool CacheManager::IsLoadingAsset() {
    return loading_ || !queue_.empty();
}

// The counters run on until DropQueue: after two packages have loaded, queueing two more gives 2/4
// = 0.5, not 0.
float CacheManager::GetLoadingProgress() {
    if (queuedTotal_ == 0) return 1.0f;
    return static_cast<float>(loadedCount_) / static_cast<float>(queuedTotal_);
}

// Packages are searched in name order, so when two hold the same key, the one in "a" wins over the
// one in "b".
std::shared_ptr<TemplateAsset> CacheManager::GetResource(const std::string& name) {
    for (const auto& [packageName, package] : packages_) {
        if (auto it = package.find(name); it != package.end()) return it->second;
    }
    return nullptr;
}

// Takes a package name, whereas GetResource takes a key inside a package. Templates already handed
// out stay alive through their shared pointers.
void CacheManager::UnLoadResource(const std::string& name) {
    packages_.erase(name);
    std::erase(currentScene_, name);
}

void CacheManager::UnLoadCurrentSceneRes() {
    // Dropping the queue first makes the read in flight stale, so its package cannot be added
    // after the erasing below.
    DropQueue();
    for (const auto& name : currentScene_) packages_.erase(name);
    currentScene_.clear();
}

}  // namespace Kestrel
