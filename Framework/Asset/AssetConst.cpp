// Folder and file names used by the asset build tooling and the file update.
#include "Framework/Asset/AssetConst.h"

#include "engine/io/Paths.h"
#include "engine/io/Settings.h"

namespace Kestrel {

std::string AssetConst::AB_WEB_PATH() {
    return engine::Settings::Get("AB_WEB_PATH", "http://127.0.0.1:8080/AB/");
}

std::string AssetConst::ServerFolder() {
    return engine::Paths::PersistentDataDir().string() + SERVER_PATH;
}

std::string AssetConst::ServerABFolder() {
    return ServerFolder() + "/" + AB_PATH;
}

std::string AssetConst::ServerFileList() {
    return ServerFolder() + "/" + FILE_NAME;
}

}  // namespace Kestrel
