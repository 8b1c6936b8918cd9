/*
 * Puts downloads on the shared DownloadHelper queue. A call first has its save path checked, then
 * joins the request already queued for that url or adds a new one, and leaves its callbacks there.
 * The list forms repeat the single-url forms item by item.
 */
#include "Framework/Scene/LoadManager.h"

#include <stdexcept>

#include "Framework/Asset/PathUtils.h"
#include "Framework/Web/DownloadHelper.h"
#include "engine/core/Log.h"
#include "engine/io/PathInside.h"
#include "engine/io/Paths.h"

namespace Kestrel {

void LoadManager::LoadFromWeb(const std::string& url, const std::string& savePath,
                              ProgressCb progressCb, PathCb cb, PathCb errCb) {
    try {
        engine::PathInside::Check(engine::Paths::PersistentDataDir(), savePath);
    } catch (const engine::PathOutsideError& refused) {
        engine::Log::Error(std::string("LoadFromWeb ") + url + ": " + refused.what());
        if (errCb) errCb(refused.what());
        return;
    }
    // Must follow the check above, so that no folder is made for a refused path.
    PathUtils::CheckPath(savePath);
    DownloadHelper* queue = DownloadHelper::inst();
    if (client_) queue->SetClient(client_);
    // When the url is already queued, its request keeps the first call's path and this savePath
    // goes unused.
    std::shared_ptr<NetReq> request = queue->Find(url);
    if (!request) {
        request = std::make_shared<NetReq>(url, savePath);
        queue->Add(request);
    }
    request->progressCbs.push_back(std::move(progressCb));
    request->completeCbs.push_back(std::move(cb));
    request->errorCbs.push_back(std::move(errCb));
}

void LoadManager::LoadFromWeb(const std::vector<std::string>& urls,
                              const std::vector<std::string>& savePaths, ProgressCb progressCb,
                              PathCb cb, PathCb errCb) {
    if (urls.size() != savePaths.size()) {
        throw std::invalid_argument("LoadFromWeb url.Length!=savePath.Length!");
    }
    // Each url gets its own copy of the callbacks, so cb runs per file and progress is never that
    // of the whole batch; a refused path does not stop the rest.
    for (std::size_t i = 0; i < urls.size(); ++i)
        LoadFromWeb(urls[i], savePaths[i], progressCb, cb, errCb);
}

void LoadManager::StopLoadFromWeb(const std::string& url) {
    DownloadHelper::inst()->Remove(url);
}

void LoadManager::StopLoadFromWeb(const std::vector<std::string>& urls) {
    for (const auto& url : urls) StopLoadFromWeb(url);
}

}  // namespace Kestrel
