// Named layers (0..31) for scene objects, collision filtering and camera culling.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace engine {

class Layers {
public:
    // Built in: "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5. Further
    // names are taken with Define or get the first free index on first lookup.
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    static void Define(const std::string& name, int layer);
    // Bit mask of the named layers; unknown names are defined on the way.
    static std::uint32_t Mask(std::initializer_list<const char*> names);
    static constexpr std::uint32_t kAll = 0xFFFFFFFFu;
};

}  // namespace engine
