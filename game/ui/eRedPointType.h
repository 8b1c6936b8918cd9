// Kinds of badge and the badge paths the framework names.
#pragma once

enum class eRedPointType { None = 0, Red = 1, New = 2 };

namespace eRedPointPath {
inline constexpr const char* Equip = "Equip";
inline constexpr const char* Equip_Normal = "Equip/Normal";
inline constexpr const char* Equip_Normal_ID = "Equip/Normal/ID";
}  // namespace eRedPointPath
