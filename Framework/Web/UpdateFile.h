// Replaces one local file by a fresh download, checked by MD5 before it takes the old one's
// place.
#pragma once

#include <functional>
#include <string>

namespace Kestrel {

class LoadManager;

class UpdateFile {
public:
    // `expectedMd5` (32 lowercase hex digits) may be empty: the download is then taken as is.
    UpdateFile(std::string localPath, std::string webPath, LoadManager* loadMgr,
               std::string expectedMd5 = {});

    // Downloads webPath next to localPath ("<localPath>.new", resumable), checks its MD5, then
    // moves it over localPath, logs both paths and calls callback(localPath). The old file stays
    // until then: a failed download or an MD5 mismatch keeps it and reports through errCb (a
    // mismatching download is deleted so the next try starts over).
    void UpdateLocalFile(std::function<void(const std::string&)> callback,
                         std::function<void(float)> progressCb,
                         std::function<void(const std::string&)> errCb);

    std::string localPath;
    std::string webPath;
    std::string expectedMd5;

private:
    LoadManager* loadMgr_;
};

}  // namespace Kestrel
