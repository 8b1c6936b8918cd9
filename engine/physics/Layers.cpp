// The named layer table.
#include "engine/physics/Layers.h"

#include <array>
#include <stdexcept>

namespace engine {
namespace {

// Maps layer names to indices 0 to 31 through one shared table, where an empty string marks a free
// index. Mask building and defining both resolve names through NameToLayer's exact, case-sensitive
// match.
std::array<std::string, Layers::kCount> BuiltIn() {
    std::array<std::string, Layers::kCount> names;
    names[0] = "Default";
    names[1] = "Game";
    names[2] = "UI";
    names[3] = "Raycast";
    names[4] = "Ground";
    return names;
}

std::array<std::string, Layers::kCount>& Table() {
    static std::array<std::string, Layers::kCount> names = BuiltIn();
    return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Without this, an empty name would match the first free index, 5 in the built-in table.
    if (name.empty()) return -1;
    const auto& names = Table();
    for (int i = 0; i < kCount; ++i) {
        if (names[i] == name) return i;
    }
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    // The view points into the table, so Reset invalidates it.
    return Table()[layer];
}

std::uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) throw std::invalid_argument("unknown layer \"" + std::string(name) + "\"");
        // "Default" and "Ground" give 1 | 16 = 17; an empty list gives 0.
        mask |= Bit(layer);
    }
    return mask;
}

std::uint32_t Layers::Bit(int layer) {
    // Shifting by a negative count or by 32 or more is undefined.
    if (layer < 0 || layer >= kCount) return 0;
    return 1u << layer;
}

int Layers::Define(std::string_view name) {
    if (name.empty()) throw std::invalid_argument("a layer needs a name");
    // Checked first, so redefining a name succeeds even when the table is full.
    if (const int existing = NameToLayer(name); existing >= 0) return existing;
    auto& names = Table();
    for (int i = 0; i < kCount; ++i) {
        if (names[i].empty()) {
            names[i] = std::string(name);
            return i;
        }
    }
    throw std::length_error("no free layer for \"" + std::string(name) + "\": all 32 are named");
}

void Layers::Reset() {
    // Frees indices taken through Define; masks built earlier keep their bits.
    Table() = BuiltIn();
}

}  // namespace engine
