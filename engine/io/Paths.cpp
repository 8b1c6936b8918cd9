/*
 * Works out the asset and data folders anew on each call, taking the first source that is set: an
 * override held in a file-level variable, then the environment, then a built-in default. The
 * overrides have no lock, so setting them must not overlap with lookups on other threads.
 */
#include "engine/io/Paths.h"

#include <cstdlib>
#include <optional>

namespace engine {
namespace {
std::optional<std::filesystem::path> g_assetsDir;
std::optional<std::filesystem::path> g_dataDir;
}  // namespace

std::filesystem::path Paths::AssetsDir() {
    if (g_assetsDir) return *g_assetsDir;
    // An empty variable counts as unset.
    if (const char* env = std::getenv("SOLEMILL_ASSETS"); env && *env) return env;
#ifdef SOLEMILL_ASSETS_DIR
    return SOLEMILL_ASSETS_DIR;
#else
    return "assets";
#endif
}

void Paths::SetAssetsDir(std::filesystem::path dir) {
    g_assetsDir = std::move(dir);
}

std::filesystem::path Paths::PersistentDataDir() {
    const std::filesystem::path dir = PersistentDataDirPath();
    std::error_code ec;
    // A failure is not reported here; the path is returned either way, and the caller meets the
    // error on using it.
    std::filesystem::create_directories(dir, ec);
    return dir;
}

std::filesystem::path Paths::PersistentDataDirPath() {
    std::filesystem::path dir;
    if (g_dataDir) {
        dir = *g_dataDir;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        // XDG_DATA_HOME=/x gives /x/solemill, whatever HOME says.
        dir = std::filesystem::path(xdg) / "solemill";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        dir = std::filesystem::path(home) / ".local" / "share" / "solemill";
    } else {
        dir = std::filesystem::current_path() / "solemill-data";
    }
    return dir;
}

void Paths::SetPersistentDataDir(std::filesystem::path dir) {
    g_dataDir = std::move(dir);
}

void Paths::Reset() {
    g_assetsDir.reset();
    g_dataDir.reset();
}

}  // namespace engine
