/*
 * Stages a download beside the file it replaces and swaps it in after the digest check.
 * UpdateLocalFile gives the load manager a completion lambda that checks, renames and reports, and
 * passes the caller's errCb along for failures of the load itself.
 */
#include "Framework/Web/UpdateFile.h"

#include <filesystem>

#include "Framework/Save/IOHelper.h"
#include "Framework/Scene/LoadManager.h"
#include "engine/core/Log.h"

namespace Kestrel {

UpdateFile::UpdateFile(std::string localPath, std::string webPath, LoadManager* loadMgr,
                       std::string expectedMd5)
    : localPath(std::move(localPath)),
      webPath(std::move(webPath)),
      expectedMd5(std::move(expectedMd5)),
      loadMgr_(loadMgr) {}

void UpdateFile::UpdateLocalFile(std::function<void(const std::string&)> callback,
                                 std::function<void(float)> progressCb,
                                 std::function<void(const std::string&)> errCb) {
    if (!IOHelper::IsFileExists(localPath)) engine::Log::Info(localPath + " not found!!!!");
    const std::string staged = localPath + ".new";
    // The lambda copies the paths and digest, so it does not depend on this object when it runs.
    // It copies errCb too, since the parameter is moved away below.
    auto onLoaded = [local = localPath, web = webPath, md5 = expectedMd5, callback,
                     errCb](const std::string& path) {
        std::string problem;
        try {
            // Computed even when no digest is expected, so an exception here fails the update in
            // either case.
            const std::string actual = IOHelper::md5file(path);
            if (!md5.empty() && actual != md5) {
                problem = "MD5 mismatch for " + web + ": expected " + md5 + ", got " + actual +
                          "; " + local + " is kept";
            }
        } catch (const std::exception& e) {
            problem = e.what();
        }
        std::error_code ec;
        if (problem.empty()) {
            std::filesystem::rename(path, local, ec);
            if (ec) problem = "cannot replace " + local + ": " + ec.message();
        }
        if (!problem.empty()) {
            // Reusing ec loses nothing, because problem already holds the rename error's text.
            std::filesystem::remove(path, ec);
            engine::Log::Error(problem);
            if (errCb) errCb(problem);
            return;
        }
        engine::Log::Info("Updated " + local + " from " + web);
        if (callback) callback(local);
    };
    loadMgr_->LoadFromWeb(webPath, staged, std::move(progressCb), onLoaded, std::move(errCb));
}

}  // namespace Kestrel
