// Loads packaged resources by kind and name and reads files from the persistent-data folder.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "Framework/Asset/IAssetManager.h"
#include "Framework/Asset/PathUtils.h"
#include "Framework/Asset/Resources.h"
#include "Framework/Core/IMgr.h"

namespace engine {
class AsyncFileRead;
}

namespace Kestrel {

class AssetManager : public IMgr, public IAssetManager {
public:
    // `loadMgr` is the registry's load manager; this manager is ready once it is. It is not
    // owned.
    explicit AssetManager(IMgr* loadMgr);
    ~AssetManager() override;

    // IMgr: Init does nothing; ready once the load manager is; never skipped; Dispose drops the
    // load manager and cancels reads still running.
    void Init() override {}
    bool IsInited() override;
    bool CanSkip() override { return false; }
    void Dispose() override;

    std::optional<std::filesystem::path> LoadFromResource(eAssetType type,
                                                          const std::string& name) override;
    // The resource read as T (TextAsset, TemplateAsset, or a type with a ResourceReader), or
    // null when no file exists. Resources are read once and shared afterwards. A broken file
    // throws std::runtime_error naming the file.
    template <class T>
    std::shared_ptr<T> LoadFromResource(eAssetType type, const std::string& name);
    // True when a resource of type T exists at that kind and name.
    template <class T>
    bool IsExsit(eAssetType type, const std::string& name);

    void LoadFromSD(eAssetType type, const std::string& name, LoadCallback callback,
                    ProgressCallback progressCb = {}) override;
    // LoadFromSD with kind Text, handing over the file's text (empty on failure) and whether
    // the read succeeded.
    void LoadTxtFromSD(const std::string& name,
                       std::function<void(bool ok, const std::string& text)> callback,
                       ProgressCallback progressCb = {});
    // LoadFromSD with kind Texture and Audio; the callback gets the raw file bytes.
    void LoadTextureFromSD(const std::string& name, LoadCallback callback,
                           ProgressCallback progressCb = {});
    void LoadAudioFromSD(const std::string& name, LoadCallback callback,
                         ProgressCallback progressCb = {});
    // LoadFromSD with kind AssetBundle; ".ab" is appended to `name` unless it ends with it.
    void LoadAssetBundleFromSD(const std::string& name, LoadCallback callback,
                               ProgressCallback progressCb = {});

    // Reads still running.
    std::size_t PendingReads() const { return reads_.size(); }

    IMgr* loadMgr = nullptr;

private:
    struct PendingRead {
        std::unique_ptr<engine::AsyncFileRead> request;
        LoadCallback callback;
        ProgressCallback progress;
    };

    std::optional<std::filesystem::path> FindFile(eAssetType type, const std::string& name,
                                                  std::span<const std::string_view> extensions);
    void PollReads();

    // By file and type: one file may be read as two types (a template's JSON as text).
    std::map<std::pair<std::filesystem::path, std::type_index>, std::shared_ptr<void>> loaded_;
    std::vector<PendingRead> reads_;
    std::uint64_t pollSystem_ = 0;
};

template <class T>
std::shared_ptr<T> AssetManager::LoadFromResource(eAssetType type, const std::string& name) {
    auto file = FindFile(type, name, ResourceReader<T>::extensions);
    if (!file) return nullptr;
    auto& slot = loaded_[{*file, std::type_index(typeid(T))}];
    if (!slot) slot = ResourceReader<T>::Read(*file);
    return std::static_pointer_cast<T>(slot);
}

template <class T>
bool AssetManager::IsExsit(eAssetType type, const std::string& name) {
    return FindFile(type, name, ResourceReader<T>::extensions).has_value();
}

}  // namespace Kestrel
