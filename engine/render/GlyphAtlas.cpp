/*
 * Turns UTF-8 text into positioned quads whose images share one 1024 x 1024 texture. Layout
 * decodes the string and asks GlyphFor for each character except newlines; on a cache miss a face
 * is chosen, the bitmap rendered, a place found by Pack and the coverage copied into pixels_.
 * These writes only set dirty_, so Flush has to run after the layouts and before drawing for new
 * glyphs to show. When no room is left, Reset drops the cached glyphs and raises generation_,
 * which marks older quads as stale.
 */
#include "engine/render/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "engine/render/TextureStore.h"

namespace engine {
namespace {

const char* const kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* const kFallbackFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Shared by Get and IfOpened, so the latter can look at the pointer without creating the atlas.
std::unique_ptr<GlyphAtlas>& Instance() {
    static std::unique_ptr<GlyphAtlas> atlas;
    return atlas;
}

}  // namespace

// Owns one FreeType face and remembers its pixel size to avoid setting it again for every glyph.
// Size changes must go through SetSize, or the remembered value stops matching the face.
struct GlyphAtlas::Face {
    FT_Face face = nullptr;
    int size = 0;  // pixel size currently set
    ~Face() {
        if (face) FT_Done_Face(face);
    }
    void SetSize(int px) {
        if (size == px) return;
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px));
        size = px;
    }
};

GlyphAtlas& GlyphAtlas::Get() {
    auto& atlas = Instance();
    // If the constructor throws, the pointer stays null and the next call tries again.
    if (!atlas) atlas.reset(new GlyphAtlas());
    return *atlas;
}

GlyphAtlas* GlyphAtlas::IfOpened() {
    return Instance().get();
}

GlyphAtlas::GlyphAtlas() {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("Cannot start FreeType");
    library_ = lib;
    const auto open = [lib](const char* path, bool required) -> std::unique_ptr<Face> {
        auto f = std::make_unique<Face>();
        if (FT_New_Face(lib, path, 0, &f->face) != 0) {
            // Only the regular face is required: without the bold one, bold text uses regular_;
            // without the fallback, FaceFor stays with the primary face.
            if (!required) return nullptr;
            throw std::runtime_error(std::string("Cannot open the font ") + path +
                                     " (package fonts-dejavu-core)");
        }
        return f;
    };
    regular_ = open(kRegularFont, true);
    bold_ = open(kBoldFont, false);
    fallback_ = open(kFallbackFont, false);
    pixels_.assign(static_cast<std::size_t>(kSize) * kSize * 4, 0);
    for (std::size_t i = 0; i < pixels_.size(); i += 4)
        pixels_[i] = pixels_[i + 1] = pixels_[i + 2] = 255;
    // One opaque texel in the corner: untextured quads may sample it.
    pixels_[3] = 255;
    texture_ = TextureStore::Get().Add({kSize, kSize, pixels_, true, false}, "__glyphs");
    dirty_ = false;
}

GlyphAtlas::~GlyphAtlas() {
    // Faces go before the library: FT_Done_FreeType also releases faces still open, and the member
    // destructors would then release them a second time.
    regular_.reset();
    bold_.reset();
    fallback_.reset();
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

std::u32string GlyphAtlas::DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte give the number of continuation bytes; a stray
        // continuation byte such as 0xA9 matches no pattern and gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte. For 0xC3 0xA9, extra is 1, the mask
        // 0x1F and c starts as 3; the loop makes it (3 << 6) | 0x29 = 0xE9.
        char32_t c = extra == 0 ? b : (b & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(s[i + k]);
            if ((n & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (n & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Skips one byte only, so a valid character starting right after the broken lead byte
            // is still decoded.
            ++i;
            continue;
        }
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

// FreeType returns index 0 for a character the face lacks. If the fallback lacks it too, the
// primary face is returned and its glyph 0 is drawn.
GlyphAtlas::Face& GlyphAtlas::FaceFor(char32_t c, bool bold) {
    Face& primary = (bold && bold_) ? *bold_ : *regular_;
    if (FT_Get_Char_Index(primary.face, c) != 0 || !fallback_) return primary;
    if (FT_Get_Char_Index(fallback_->face, c) != 0) return *fallback_;
    return primary;
}

bool GlyphAtlas::HasGlyph(char32_t c, bool bold) {
    return FT_Get_Char_Index(FaceFor(c, bold).face, c) != 0;
}

// Fills rows (shelves) from left to right, each as tall as its tallest glyph, with one empty texel
// between neighbours so that filtering does not mix them. From shelfX_ 1, a glyph 10 wide takes
// columns 1 to 10 and the next starts at 12. Starting at 1 also keeps the opaque corner texel
// untouched.
bool GlyphAtlas::Pack(int w, int h, int& x, int& y) {
    if (w + 2 > kSize || h + 2 > kSize) return false;
    if (shelfX_ + w + 1 > kSize) {
        shelfY_ += shelfHeight_ + 1;
        shelfX_ = 1;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + 1 > kSize) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + 1;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

void GlyphAtlas::Reset() {
    glyphs_.clear();
    // Clears alpha only; the colour channels stay white.
    for (std::size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 0;
    pixels_[3] = 255;
    shelfX_ = 1;
    shelfY_ = 1;
    shelfHeight_ = 0;
    dirty_ = true;
    ++generation_;
}

const GlyphAtlas::Glyph& GlyphAtlas::GlyphFor(char32_t c, int px, bool bold) {
    // Bit 0 holds bold, bits 1 to 23 the size and the bits above the character: a bold 'A' (0x41)
    // at 16 pixels gives 0x41000021.
    const std::uint64_t key =
        (std::uint64_t(c) << 24) | (std::uint64_t(px & 0x7FFFFF) << 1) | (bold ? 1u : 0u);
    if (const auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    Face& face = FaceFor(c, bold);
    face.SetSize(px);
    Glyph g;
    if (FT_Load_Char(face.face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
        const FT_GlyphSlot slot = face.face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        // FreeType advances are in 1/64 pixel: 832 becomes 13.
        g.advance = slot->advance.x / 64.0f;
        g.left = static_cast<float>(slot->bitmap_left);
        g.top = static_cast<float>(slot->bitmap_top);
        g.width = static_cast<float>(bm.width);
        g.height = static_cast<float>(bm.rows);
        int x = 0, y = 0;
        if (bm.width > 0 && bm.rows > 0) {
            if (!Pack(int(bm.width), int(bm.rows), x, y)) {
                // A full atlas starts again; glyphs still needed come back on their next use.
                Reset();
                Pack(int(bm.width), int(bm.rows), x, y);
            }
            for (unsigned r = 0; r < bm.rows; ++r) {
                for (unsigned col = 0; col < bm.width; ++col) {
                    // Source rows are pitch bytes apart, which can exceed the width; the target
                    // takes four bytes per texel, coverage going to the alpha byte.
                    pixels_[((y + r) * kSize + x + col) * 4 + 3] = bm.buffer[r * bm.pitch + col];
                }
            }
            g.uv = {float(x) / kSize, float(y) / kSize, float(bm.width) / kSize,
                    float(bm.rows) / kSize};
            dirty_ = true;
        }
    }
    // A glyph that failed to load is cached too, with zero size and advance. The reference is
    // valid until the next Reset, so Layout finishes with it before fetching another glyph.
    return glyphs_.emplace(key, g).first->second;
}

TextLayout GlyphAtlas::Layout(std::string_view text, int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 4, 256);
    TextLayout out;
    // Line metrics come from the primary face even when characters use the fallback, so line
    // height does not depend on the text.
    Face& metrics = (bold && bold_) ? *bold_ : *regular_;
    metrics.SetSize(pixelSize);
    out.ascent = metrics.face->size->metrics.ascender / 64.0f;
    out.lineHeight = metrics.face->size->metrics.height / 64.0f;
    float penX = 0, baseline = out.ascent;
    int lines = 1;
    for (const char32_t c : DecodeUtf8(text)) {
        if (c == U'\n') {
            out.width = std::max(out.width, penX);
            penX = 0;
            baseline += out.lineHeight;
            ++lines;
            continue;
        }
        const Glyph& g = GlyphFor(c, pixelSize, bold);
        if (g.width > 0 && g.height > 0) {
            // Only the quad's x is rounded to a whole pixel; penX keeps its fraction, so rounding
            // errors do not add up along the line.
            out.glyphs.push_back(
                {{std::round(penX + g.left), baseline - g.top, g.width, g.height}, g.uv});
        }
        penX += g.advance;
    }
    out.width = std::max(out.width, penX);
    // Empty text still counts as one line, and a trailing newline adds another.
    out.height = lines * out.lineHeight;
    return out;
}

glm::vec2 GlyphAtlas::Measure(std::string_view text, int pixelSize, bool bold) {
    // Runs a full Layout, so measuring can also rasterise glyphs and refill the atlas.
    const TextLayout l = Layout(text, pixelSize, bold);
    return {l.width, l.height};
}

void GlyphAtlas::Flush() {
    if (!dirty_) return;
    TextureStore::Get().Update(texture_, {kSize, kSize, pixels_, true, false});
    dirty_ = false;
}

}  // namespace engine
