// A texture drawn through a rectangle of its coordinates (scrolling backgrounds, render
// targets). Content type "RawImage": {"texture" ("sprites": the sprite atlas, or a texture
// store name), "uvRect":
// [x, y, w, h], "color", "raycastTarget"}.
#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    TextureHandle texture;  // none draws white
    // x, y, width, height in 0..1 of the texture, v down.
    glm::vec4 uvRect{0, 0, 1, 1};

    void Populate(UiMesh& mesh) override;

    static void RegisterContentType();
};

}  // namespace engine
