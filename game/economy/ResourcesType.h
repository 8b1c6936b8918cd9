// Kinds of goods on the factory floor; the names are saved stock keys and pool names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class ResourcesType : int {
    Rubber = 0,
    Sole = 1,
    Shoes = 2,
    DyedShoes = 3,
    WhiteBox = 4,
    ColorBox = 5,
};

inline constexpr int kResourcesTypeCount = 6;

// The name of a kind as saved and as used for pools ("Rubber", "Sole", ...).
inline std::string_view ResourcesTypeName(ResourcesType type) {
    switch (type) {
        case ResourcesType::Rubber:
            return "Rubber";
        case ResourcesType::Sole:
            return "Sole";
        case ResourcesType::Shoes:
            return "Shoes";
        case ResourcesType::DyedShoes:
            return "DyedShoes";
        case ResourcesType::WhiteBox:
            return "WhiteBox";
        case ResourcesType::ColorBox:
            return "ColorBox";
    }
    return {};
}

// The kind with the given saved name, or nothing when the name is not one of the six.
inline std::optional<ResourcesType> ParseResourcesType(std::string_view name) {
    for (int i = 0; i < kResourcesTypeCount; ++i) {
        auto type = static_cast<ResourcesType>(i);
        if (ResourcesTypeName(type) == name) return type;
    }
    return std::nullopt;
}
