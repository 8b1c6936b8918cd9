// Names of the asset kinds.
#include "Framework/Asset/eAssetType.h"

namespace Kestrel {

// PathUtils builds folder paths from these names, so changing one changes where that kind is
// looked up; Template is the exception, as it uses the content loader's folder. The views point to
// string literals and stay valid for the whole run.
std::string_view AssetTypeName(eAssetType type) {
    switch (type) {
        case eAssetType::Template:
            return "Template";
        case eAssetType::Text:
            return "Text";
        case eAssetType::Character:
            return "Character";
        case eAssetType::Effect:
            return "Effect";
        case eAssetType::Texture:
            return "Texture";
        case eAssetType::Audio:
            return "Audio";
        case eAssetType::Anim:
            return "Anim";
        case eAssetType::UI:
            return "UI";
        case eAssetType::AssetBundle:
            return "AssetBundle";
        case eAssetType::Localization:
            return "Localization";
        case eAssetType::Shader:
            return "Shader";
        case eAssetType::UpdateFile:
            return "UpdateFile";
        case eAssetType::Framework:
            return "Framework";
    }
    // Reached only by a number cast to the enum, such as 13.
    return "Unknown";
}

}  // namespace Kestrel
