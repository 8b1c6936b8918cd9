// Glyphs rasterised by FreeType at the pixel sizes asked for, packed into one shared atlas
// texture, and text laid out with them. DejaVu Sans covers Latin, Greek and Cyrillic; characters
// it lacks come from WenQuanYi Micro Hei (Chinese, Japanese, Korean). Each size is rasterised
// on its own, so text is crisp at the size it is drawn; 3D texts pick the size they cover on
// screen. Used by 3D texts in the world and by the UI.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace engine {

// One glyph placed by a layout: `rect` in pixels from the layout's top-left corner (y down),
// `uv` in the atlas.
struct GlyphQuad {
    Rect rect;
    Rect uv;
};

struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    float width = 0;       // widest line, pixels
    float height = 0;      // lines x line height
    float lineHeight = 0;  // baseline to baseline
    float ascent = 0;      // top of the line box to the baseline
};

class GlyphAtlas {
public:
    // The atlas of the run; opens the fonts on first use (throws std::runtime_error naming a
    // font file that cannot be opened).
    static GlyphAtlas& Get();
    // The atlas if it was ever opened, else null (the renderer does not open fonts itself).
    static GlyphAtlas* IfOpened();
    ~GlyphAtlas();

    // Lays out UTF-8 `text` at `pixelSize` (the em size); "\n" starts a new line. Invalid UTF-8
    // bytes show as U+FFFD. Characters neither font has are skipped with their advance.
    TextLayout Layout(std::string_view text, int pixelSize, bool bold = false);
    // The width and height Layout would report, without placing glyphs.
    glm::vec2 Measure(std::string_view text, int pixelSize, bool bold = false);

    // The atlas texture (white, coverage in alpha); its contents grow as glyphs are added.
    TextureHandle texture() const { return texture_; }
    // True when a font has the character (others show as the main font's empty box).
    bool HasGlyph(char32_t c, bool bold = false);
    // Counts the times the atlas filled up and started again: glyph coordinates taken before
    // are stale once it changes.
    unsigned generation() const { return generation_; }
    // Hands glyphs added since the last call to the texture store (once per frame).
    void Flush();

    // Decodes UTF-8 into code points (U+FFFD for bad bytes).
    static std::u32string DecodeUtf8(std::string_view text);

private:
    GlyphAtlas();
    struct Glyph {
        Rect uv;
        float left = 0, top = 0;  // bitmap offset from the pen, y up
        float width = 0, height = 0;
        float advance = 0;
    };
    struct Face;

    const Glyph& GlyphFor(char32_t c, int pixelSize, bool bold);
    Face& FaceFor(char32_t c, bool bold);
    bool Pack(int w, int h, int& x, int& y);
    void Reset();

    std::unique_ptr<Face> regular_, bold_, fallback_;
    void* library_ = nullptr;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    static constexpr int kSize = 1024;
    std::vector<unsigned char> pixels_;  // RGBA
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
    TextureHandle texture_;
    bool dirty_ = true;
    unsigned generation_ = 0;
};

}  // namespace engine
