/*
 * Maps layer names to indices 0 to 31 through one static table, where an empty string marks a free
 * slot. Looking up a name can therefore change the table.
 */
#include "engine/core/Layers.h"

#include <array>
#include <stdexcept>

namespace engine {
namespace {

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

int Layers::NameToLayer(const std::string& name) {
    auto& names = Names();
    for (int i = 0; i < 32; ++i) {
        if (names[i] == name) return i;
    }
    // New names start at 8, so the unnamed slots 3, 6 and 7 are filled only through Define.
    for (int i = 8; i < 32; ++i) {
        if (names[i].empty()) {
            names[i] = name;
            return i;
        }
    }
    throw std::runtime_error("No free layer for \"" + name + "\"");
}

std::string Layers::LayerToName(int layer) {
    return (layer >= 0 && layer < 32) ? Names()[layer] : std::string();
}

void Layers::Define(const std::string& name, int layer) {
    if (layer < 0 || layer >= 32) throw std::out_of_range("layer index " + std::to_string(layer));
    Names()[layer] = name;
}

std::uint32_t Layers::Mask(std::initializer_list<const char*> names) {
    std::uint32_t mask = 0;
    // "Default" and "UI" give 1 | 32 = 33. The unsigned 1 keeps the shift to bit 31 well defined.
    for (const char* n : names) mask |= 1u << NameToLayer(n);
    return mask;
}

}  // namespace engine
