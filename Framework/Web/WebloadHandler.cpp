/*
 * Streams a download's blocks into a temporary file on the worker thread and settles the outcome
 * on the main thread. The two sides share atomic counts of bytes held and bytes expected, which
 * Pump turns into callbacks. A transfer ends either in Complete, which checks the size and renames
 * the file, or in Abandon, which leaves the partial file for a later handler to append to.
 */
#include "Framework/Web/WebloadHandler.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace Kestrel {

namespace fs = std::filesystem;

WebloadHandler::WebloadHandler(std::string savePath) : savePath_(std::move(savePath)) {
    std::replace(savePath_.begin(), savePath_.end(), '\\', '/');
    const auto slash = savePath_.find_last_of('/');
    fileName_ = slash == std::string::npos ? savePath_ : savePath_.substr(slash + 1);
    // Unbuffered, so a failing write shows up in the block that caused it; set before open,
    // because a later call may have no effect.
    file_.rdbuf()->pubsetbuf(nullptr, 0);
    file_.open(tempPath(), std::ios::binary | std::ios::app);
    if (!file_) {
        openError_ = "cannot open " + tempPath() + ": " + std::generic_category().message(errno);
        return;
    }
    std::error_code ec;
    const auto length = fs::file_size(tempPath(), ec);
    downed_ = ec ? 0 : static_cast<std::int64_t>(length);
}

bool WebloadHandler::OnResponse(long status, std::int64_t length) {
    if (status != 206 && downed_ > 0) {
        // The server sent the whole file rather than the rest: start the file over.
        file_.close();
        file_.open(tempPath(), std::ios::binary | std::ios::trunc);
        if (!file_) return false;
        downed_ = 0;
    }
    // A 206 announces only the missing part: 300 bytes on disk plus 700 announced make 1000. After
    // a restart downed_ is already 0, so the announced length stands alone.
    content_ = length < 0 ? -1 : length + downed_;
    return true;
}

bool WebloadHandler::OnBlock(const char* data, std::size_t size) {
    if (size == 0) {
        failedBlock_ = true;
        return false;
    }
    file_.write(data, static_cast<std::streamsize>(size));
    if (!file_) {
        failedBlock_ = true;
        return false;
    }
    downed_ += static_cast<std::int64_t>(size);
    return true;
}

void WebloadHandler::Pump() {
    const std::int64_t total = contentLength();
    if (total != announcedTotal_ && total >= 0) {
        announcedTotal_ = total;
        if (onTotal) onTotal(total);
    }
    const std::int64_t downed = downedLength();
    // A total of 0 or -1 reports no progress, which also keeps the division below from dividing by
    // zero.
    if (downed != reportedDowned_ && total > 0) {
        reportedDowned_ = downed;
        if (onProgress) onProgress(static_cast<float>(downed) / static_cast<float>(total));
    }
}

void WebloadHandler::Abandon() {
    if (file_.is_open()) file_.close();
    if (failedBlock_)
        engine::Log::Error("Download of " + fileName_ + ": a block could not be written");
}

std::string WebloadHandler::Complete(std::string& error) {
    // Delivers the last block's progress before onComplete can run.
    Pump();
    file_.flush();
    const bool written = static_cast<bool>(file_);
    file_.close();
    if (!written) {
        error = "cannot write " + tempPath();
        return {};
    }
    if (!fs::exists(tempPath())) {
        error = tempPath() + " is missing";
        engine::Log::Error("Download of " + fileName_ + ": " + error);
        return {};
    }
    // With an unknown length (-1) there is nothing to compare, so whatever arrived counts as
    // complete.
    const std::int64_t total = contentLength();
    if (total >= 0 && downedLength() != total) {
        error = "incomplete download of " + fileName_ + ": " + std::to_string(downedLength()) +
                " of " + std::to_string(total) + " bytes";
        return {};
    }
    const fs::path folder = fs::path(savePath_).parent_path();
    std::string finalPath = (folder.empty() ? fs::path(fileName_) : folder / fileName_).string();
    std::error_code ec;
    fs::rename(tempPath(), finalPath, ec);  // replaces an existing file in one step
    if (ec) {
        error = "cannot move " + tempPath() + " to " + finalPath + ": " + ec.message();
        return {};
    }
    if (onComplete) onComplete(finalPath);
    return finalPath;
}

}  // namespace Kestrel
