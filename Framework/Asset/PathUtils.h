// Paths of assets: packaged resources by kind and name, persistent-data files, the web server.
#pragma once

#include <string>

#include "Framework/Asset/eAssetType.h"

namespace Kestrel {

class PathUtils {
public:
    // Kind name + "/" + name. A dotted name loses its extension ("en.txt" -> "en"), because
    // packaged resources are looked up without one.
    static std::string GetResourceResourcePath(eAssetType type, const std::string& name);
    // Persistent-data folder + "/" + kind name + "/" + name, trimmed of surrounding blanks.
    static std::string GetResourceLocalPath(eAssetType type, const std::string& name);
    // Persistent-data folder + "/" + name, trimmed.
    static std::string GetResourceLocalPath(const std::string& name);
    // WEB_SERVER() + kind name + "/" + name, trimmed.
    static std::string GetResourceWebPath(eAssetType type, const std::string& name);
    // The text after the last "/" (all of it when there is none).
    static std::string GetFileName(const std::string& path);
    // Creates the folder `path` lies in if it does not exist.
    static void CheckPath(const std::string& path);

    // The development server base: the setting "AB_WEB_PATH", default
    // "http://127.0.0.1:8080/AB/".
    static std::string WEB_SERVER();
};

}  // namespace Kestrel
