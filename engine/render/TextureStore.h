// The textures of a run (RGBA8 images) by handle and by name, kept in main memory; each render
// device uploads a texture the first time it draws with it and again after Update.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace engine {

struct TextureData {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;  // rows top first
    bool linear = true;               // linear filtering (else nearest)
    bool repeat = false;              // wrap (scrolling surfaces) instead of clamping
};

class TextureStore {
public:
    static TextureStore& Get();

    TextureHandle Add(TextureData data, std::string name = {});
    void Update(TextureHandle handle, TextureData data);
    TextureHandle Find(const std::string& name) const;
    const TextureData* Data(TextureHandle handle) const;
    unsigned Version(TextureHandle handle) const;

    // A 1 x 1 white texture: untextured quads and materials use it.
    TextureHandle White();
    // A soft round spot, white in the middle fading to transparent at the rim (blob shadows).
    TextureHandle SoftSpot();
    // Light and dark bands across v, repeating (conveyor belts).
    TextureHandle BeltStripes();

    void Clear();
    unsigned generation() const { return generation_; }

private:
    struct Entry {
        TextureData data;
        unsigned version = 1;
    };
    std::vector<Entry> textures_;
    std::unordered_map<std::string, TextureHandle> byName_;
    unsigned generation_ = 1;
};

}  // namespace engine
