// Loads packaged resources by kind and name and reads files from the persistent-data folder.
#include "Framework/Asset/AssetManager.h"

#include "engine/core/Engine.h"
#include "engine/io/AsyncFileRead.h"
#include "engine/io/Paths.h"

namespace Kestrel {

AssetManager::AssetManager(IMgr* loadMgr) : loadMgr(loadMgr) {}

AssetManager::~AssetManager() {
    Dispose();
}

bool AssetManager::IsInited() {
    return loadMgr && loadMgr->IsInited();
}

// Also run by the destructor, so it must work a second time: the pointer is then null, the lists
// are empty and pollSystem_ is 0, which stands for "no system registered". Removing the system
// matters because its lambda holds this. Callbacks of cancelled reads are dropped without being
// called.
void AssetManager::Dispose() {
    loadMgr = nullptr;
    for (auto& read : reads_) read.request->Cancel();
    reads_.clear();
    loaded_.clear();
    if (pollSystem_) engine::Engine::RemoveSystem(pollSystem_);
    pollSystem_ = 0;
}

std::optional<std::filesystem::path> AssetManager::FindFile(
    eAssetType type, const std::string& name, std::span<const std::string_view> extensions) {
    auto base = engine::Paths::AssetsDir() / PathUtils::GetResourceResourcePath(type, name);
    for (std::string_view ext : extensions) {
        std::filesystem::path file = base;
        // The += appends without a separator, so "Text/en" becomes "Text/en.txt"; the / operator
        // would make the ending a file inside a folder.
        file += std::string(ext);
        // The error_code overload does not throw, so a path that cannot be examined counts as not
        // found and the next ending is tried.
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> AssetManager::LoadFromResource(eAssetType type,
                                                                    const std::string& name) {
    // This overload only finds a path, and it tries the text endings whatever the kind. The ending
    // in the name is dropped first, so asking for "a.json" gives a.txt if both exist.
    return FindFile(type, name, ResourceReader<TextAsset>::extensions);
}

void AssetManager::LoadFromSD(eAssetType type, const std::string& name, LoadCallback callback,
                              ProgressCallback progressCb) {
    auto path = PathUtils::GetResourceLocalPath(type, name);
    reads_.push_back({std::make_unique<engine::AsyncFileRead>(path), std::move(callback),
                      std::move(progressCb)});
    // The first read registers the poll; it then stays registered until Dispose, even while no
    // reads are pending.
    if (!pollSystem_) {
        pollSystem_ =
            engine::Engine::AddSystem(engine::FramePhase::Update, [this] { PollReads(); });
    }
}

void AssetManager::PollReads() {
    // Callbacks may start new reads, so finished ones are taken out before any is called.
    std::vector<PendingRead> finished;
    for (auto it = reads_.begin(); it != reads_.end();) {
        // Progress is reported before the done check, so a read's last progress call comes before
        // its finished callback.
        if (it->progress) it->progress(it->request->progress());
        if (it->request->IsDone()) {
            finished.push_back(std::move(*it));
            it = reads_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& read : finished) {
        // The request is destroyed when this function returns, so a callback must copy whatever it
        // wants to keep.
        if (read.callback) read.callback(*read.request);
    }
}

void AssetManager::LoadTxtFromSD(const std::string& name,
                                 std::function<void(bool ok, const std::string& text)> callback,
                                 ProgressCallback progressCb) {
    LoadFromSD(
        eAssetType::Text, name,
        [callback = std::move(callback)](const engine::AsyncFileRead& request) {
            if (callback) callback(request.succeeded(), request.bytes());
        },
        std::move(progressCb));
}

void AssetManager::LoadTextureFromSD(const std::string& name, LoadCallback callback,
                                     ProgressCallback progressCb) {
    LoadFromSD(eAssetType::Texture, name, std::move(callback), std::move(progressCb));
}

void AssetManager::LoadAudioFromSD(const std::string& name, LoadCallback callback,
                                   ProgressCallback progressCb) {
    LoadFromSD(eAssetType::Audio, name, std::move(callback), std::move(progressCb));
}

void AssetManager::LoadAssetBundleFromSD(const std::string& name, LoadCallback callback,
                                         ProgressCallback progressCb) {
    std::string file = name;
    // Both "ui" and "ui.ab" read the file ui.ab.
    if (!file.ends_with(".ab")) file += ".ab";
    LoadFromSD(eAssetType::AssetBundle, file, std::move(callback), std::move(progressCb));
}

}  // namespace Kestrel
