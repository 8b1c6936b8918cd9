// Folder and file names used by the asset build tooling and the file update.
#pragma once

#include <string>

namespace Kestrel {

class AssetConst {
public:
    static constexpr const char* FILE_NAME = "files.txt";
    static constexpr const char* AB_PATH = "AB";
    static constexpr const char* SERVER_PATH = "/ServerFolder";
    static constexpr const char* PROTO_FILE_PATH = "/Protos/DataSources.bytes";
    static constexpr const char* EXTERNAL_FILE_PATH = "/Emf/emfile.json";

    // The development server address: the setting "AB_WEB_PATH", default
    // "http://127.0.0.1:8080/AB/".
    static std::string AB_WEB_PATH();
    // The server folder under the persistent-data folder, its "/AB" subfolder and its file list.
    static std::string ServerFolder();
    static std::string ServerABFolder();
    static std::string ServerFileList();
};

}  // namespace Kestrel
