// Kinds of game assets; each kind's name is also the folder its assets live in.
#pragma once

#include <string_view>

namespace Kestrel {

enum class eAssetType {
    Template = 0,
    Text = 1,
    Character = 2,
    Effect = 3,
    Texture = 4,
    Audio = 5,
    Anim = 6,
    UI = 7,
    AssetBundle = 8,
    Localization = 9,
    Shader = 10,
    UpdateFile = 11,
    Framework = 12,
};

// The member's name ("Template", "Localization", ...); "Unknown" for a value outside the list.
std::string_view AssetTypeName(eAssetType type);

}  // namespace Kestrel
