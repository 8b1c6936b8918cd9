// The UI's sprites, drawn at load from shape recipes (assets/UI/Sprites/sprites.json) into one
// texture of the texture store ("ui_sprites"), so that the images of a canvas draw in one batch.
//
// A recipe: {"name", "size": [w, h], "border": [l, b, r, t], "shapes": [...]}; a shape is one of
// {"circle": [cx, cy, r]}, {"ring": [cx, cy, r, width]}, {"rect": [x0, y0, x1, y1], "radius"},
// {"polygon": [[x, y], ...]}, {"line": [x0, y0, x1, y1], "width"}, each with a "color". Shape
// coordinates are pixels of the sprite, origin top left. Edges are anti-aliased.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine {

class SpriteAtlas {
public:
    // Draws every recipe of the list into one texture. Throws naming `source` and the recipe on
    // a broken recipe.
    static std::unique_ptr<SpriteAtlas> Build(const nlohmann::json& recipes,
                                              const std::string& source);

    // The sprite of that name, or null.
    const Sprite* Find(const std::string& name) const;
    TextureHandle texture() const { return texture_; }
    std::vector<std::string> Names() const;

    // The atlas of the packaged assets (UI/Sprites/sprites.json), built on first use. A sprite
    // that is not in it is null; a broken file throws naming it.
    static const SpriteAtlas& Default();
    static const Sprite* Get(const std::string& name) { return Default().Find(name); }
    static void ResetDefault();

private:
    TextureHandle texture_;
    std::map<std::string, Sprite> sprites_;
};

}  // namespace engine
