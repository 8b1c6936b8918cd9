// The table of named layers (name -> index 0..31); a layer mask has bit (1 << index) set.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr std::uint32_t kEverything = 0xFFFFFFFFu;

    // Index of the layer called `name`, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Name of layer `layer`, empty when the index is unnamed or out of range.
    static std::string_view LayerToName(int layer);
    // Mask with the bits of the named layers. Throws std::invalid_argument naming the first
    // unknown layer, so a misspelt layer in data fails loudly instead of hitting nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    // Bit of one layer index; 0 when the index is out of range.
    static std::uint32_t Bit(int layer);
    // Gives `name` a layer: its existing index if it has one, else the lowest unnamed index.
    // Throws std::length_error when all 32 are taken.
    static int Define(std::string_view name);
    // Back to the built-in layers: "Default" 0, "Game" 1, "UI" 2, "Raycast" 3, "Ground" 4.
    static void Reset();
};

}  // namespace engine
