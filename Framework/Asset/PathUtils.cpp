// Paths of assets: packaged resources by kind and name, persistent-data files, the web server.
#include "Framework/Asset/PathUtils.h"

#include <filesystem>

#include "Framework/Asset/AssetConst.h"
#include "engine/content/ContentLoader.h"
#include "engine/io/Paths.h"

namespace Kestrel {

namespace {

std::string Trim(const std::string& s) {
    const char* blanks = " \t\r\n";
    auto first = s.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    auto last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

// The kind's name, except for templates: they live where the engine's content loader reads them,
// so a template loaded by kind (GamePool) and one instantiated by name are the same file.
std::string KindFolder(eAssetType type) {
    if (type == eAssetType::Template) return engine::ContentLoader::kTemplateFolder;
    return std::string(AssetTypeName(type));
}

}  // namespace

std::string PathUtils::GetResourceResourcePath(eAssetType type, const std::string& name) {
    std::string stem = name;
    // The file name's extension only: a dot in a folder name ("v1.2/panel") stays.
    const auto slash = stem.rfind('/');
    const auto dot = stem.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) stem.resize(dot);
    return KindFolder(type) + "/" + stem;
}

std::string PathUtils::GetResourceLocalPath(eAssetType type, const std::string& name) {
    return Trim(engine::Paths::PersistentDataDir().string() + "/" + KindFolder(type) + "/" + name);
}

std::string PathUtils::GetResourceLocalPath(const std::string& name) {
    return Trim(engine::Paths::PersistentDataDir().string() + "/" + name);
}

std::string PathUtils::GetResourceWebPath(eAssetType type, const std::string& name) {
    return Trim(WEB_SERVER() + KindFolder(type) + "/" + name);
}

std::string PathUtils::GetFileName(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void PathUtils::CheckPath(const std::string& path) {
    auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty() && !std::filesystem::exists(folder)) {
        std::filesystem::create_directories(folder);
    }
}

std::string PathUtils::WEB_SERVER() {
    return AssetConst::AB_WEB_PATH();
}

}  // namespace Kestrel
