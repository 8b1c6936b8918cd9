// Kinds of pooled effects; the names are also the effect template names in the pool.
#pragma once

#include <string_view>

enum class VFXType : int {
    Default = 0,
    MoneyEffect = 1,
    machine01LvUp = 2,
    machine02LvUp = 3,
    machine03LvUp = 4,
};

inline std::string_view VFXTypeName(VFXType type) {
    switch (type) {
        case VFXType::Default:
            return "Default";
        case VFXType::MoneyEffect:
            return "MoneyEffect";
        case VFXType::machine01LvUp:
            return "machine01LvUp";
        case VFXType::machine02LvUp:
            return "machine02LvUp";
        case VFXType::machine03LvUp:
            return "machine03LvUp";
    }
    return {};
}
