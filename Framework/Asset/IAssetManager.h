// What the rest of the framework asks of the asset manager.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "Framework/Asset/eAssetType.h"

namespace engine {
class AsyncFileRead;
}

namespace Kestrel {

class IAssetManager {
public:
    // Gets the finished read of a file from the persistent-data folder (check succeeded()).
    using LoadCallback = std::function<void(const engine::AsyncFileRead& request)>;
    // Gets the share of the file read so far, 0 to 1.
    using ProgressCallback = std::function<void(float progress)>;

    virtual ~IAssetManager() = default;

    // The file of the packaged resource of that kind and name, or nothing if there is none.
    virtual std::optional<std::filesystem::path> LoadFromResource(eAssetType type,
                                                                  const std::string& name) = 0;
    // Starts reading the file at PathUtils::GetResourceLocalPath(type, name); `callback` runs
    // in a later frame (at the Update phase) with the finished request, also when it failed.
    virtual void LoadFromSD(eAssetType type, const std::string& name, LoadCallback callback,
                            ProgressCallback progressCb = {}) = 0;
};

}  // namespace Kestrel
