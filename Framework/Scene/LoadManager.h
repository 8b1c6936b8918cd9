// The load manager of the registry: always ready (the asset and save managers wait on it), and
// the front of the web download queue.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Framework/Core/IMgr.h"

namespace engine {
class IHttpClient;
}

namespace Kestrel {

class LoadManager : public IMgr {
public:
    using ProgressCb = std::function<void(float)>;
    using PathCb = std::function<void(const std::string&)>;

    // Downloads go through `client`; the process's libcurl client when null.
    explicit LoadManager(engine::IHttpClient* client = nullptr) : client_(client) {}

    void Init() override {}
    bool IsInited() override { return true; }
    bool CanSkip() override { return true; }
    void Dispose() override {}

    // Queues a download of `url` to `savePath`, resuming "<savePath>.temp" if an earlier try
    // left one; makes the folder first. A second call for a queued url adds its callbacks to
    // the first. cb gets the saved path, progressCb the share done (0..1), errCb the reason a
    // download failed. A savePath outside the persistent-data folder is refused through errCb
    // at once, and nothing is queued.
    void LoadFromWeb(const std::string& url, const std::string& savePath, ProgressCb progressCb,
                     PathCb cb, PathCb errCb);
    // The same for parallel lists; lists of different lengths throw std::invalid_argument
    // "LoadFromWeb url.Length!=savePath.Length!" before anything is queued.
    void LoadFromWeb(const std::vector<std::string>& urls,
                     const std::vector<std::string>& savePaths, ProgressCb progressCb, PathCb cb,
                     PathCb errCb);
    void StopLoadFromWeb(const std::string& url);
    void StopLoadFromWeb(const std::vector<std::string>& urls);

private:
    engine::IHttpClient* client_;
};

}  // namespace Kestrel
