// A texture drawn through a rectangle of its coordinates (scrolling backgrounds, render
// targets). Content type "RawImage": {"texture" (a sprite atlas name: its texture), "uvRect":
// [x, y, w, h], "color", "raycastTarget"}.
#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    std::shared_ptr<UiTexture> texture;  // null draws white
    // x, y, width, height in 0..1 of the texture, v down.
    glm::vec4 uvRect{0, 0, 1, 1};

    void Populate(UiMesh& mesh) override;

    static void RegisterContentType();
};

}  // namespace engine
