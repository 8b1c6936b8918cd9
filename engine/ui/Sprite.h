// A named rectangle of a UI texture, with the borders that a sliced image keeps unstretched.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/render/RenderTypes.h"

namespace engine {

struct Sprite {
    std::string name;
    TextureHandle texture;
    glm::vec2 textureSize{1.0f};
    // Pixels of the texture, origin top left.
    glm::vec2 pixelMin{0.0f}, pixelSize{0.0f};
    // Unstretched borders in pixels: left, bottom, right, top.
    glm::vec4 border{0.0f};

    // Texture coordinates (0..1, v down) of a point given in 0..1 of the sprite, y up.
    glm::vec2 Uv(const glm::vec2& unit) const {
        return {(pixelMin.x + unit.x * pixelSize.x) / textureSize.x,
                (pixelMin.y + (1.0f - unit.y) * pixelSize.y) / textureSize.y};
    }
};

}  // namespace engine
