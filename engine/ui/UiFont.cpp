/*
 * Rasterises characters with FreeType and packs the bitmaps into one texture used by every font.
 * Glyph is the centre: it looks in the font's cache, picks the first face that has the character,
 * renders it, asks the packer for a place and copies the pixels there. The FreeType library and
 * the packer are created on first use and outlive the individual fonts. The UTF-8 functions at the
 * end convert between byte strings and the code points that Glyph takes.
 */
#include "engine/ui/UiFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

constexpr int kAtlasSize = 2048;

// The packer of the atlas shared by every font: shelves of glyphs, left to right.
struct AtlasPacker {
    std::shared_ptr<UiTexture> texture =
        std::make_shared<UiTexture>("glyphs", kAtlasSize, kAtlasSize);
    int x = 1, y = 1, shelf = 0;
    // Gives a w by h bitmap the next free spot, keeping one pixel empty between neighbours. From
    // the start, a 10x12 glyph lands at (1, 1) and moves x to 12; the next row would begin at y =
    // 1 + 12 + 1 = 14. Space is never given back. On false, outX and outY are left untouched.
    bool Place(int w, int h, int& outX, int& outY) {
        if (x + w + 1 > kAtlasSize) {
            x = 1;
            y += shelf + 1;
            shelf = 0;
        }
        if (y + h + 1 > kAtlasSize) return false;
        outX = x;
        outY = y;
        x += w + 1;
        shelf = std::max(shelf, h);
        return true;
    }
};

AtlasPacker& Packer() {
    static AtlasPacker packer;
    return packer;
}

FT_Library Library() {
    // Runs once; if it throws, the static stays uninitialised and the next call tries again.
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib)) throw std::runtime_error("FreeType cannot start");
        return lib;
    }();
    return library;
}

}  // namespace

// Keeps FreeType's types out of the header. The faces are in order of preference, the first being
// the main one, and ~UiFont releases them.
struct UiFont::Impl {
    std::vector<FT_Face> faces;
    bool bold = false;
};

UiFont::UiFont(std::string name, const std::vector<std::filesystem::path>& faces, bool bold)
    : impl_(std::make_unique<Impl>()), name_(std::move(name)), atlas_(Packer().texture) {
    impl_->bold = bold;
    for (const auto& file : faces) {
        FT_Face face = nullptr;
        if (FT_New_Face(Library(), file.c_str(), 0, &face)) {
            throw std::runtime_error("Font " + file.string() + ": cannot be opened");
        }
        impl_->faces.push_back(face);
    }
    if (impl_->faces.empty()) throw std::runtime_error("Font " + name_ + " has no faces");
}

UiFont::~UiFont() {
    for (FT_Face face : impl_->faces) FT_Done_Face(face);
}

bool UiFont::HasGlyph(char32_t c) const {
    for (FT_Face face : impl_->faces) {
        if (FT_Get_Char_Index(face, c) != 0) return true;
    }
    return false;
}

// The returned reference survives later calls, since an unordered_map does not move its elements
// when it grows and no entry is erased here.
const UiGlyph& UiFont::Glyph(char32_t c, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 256);
    // The clamped size needs nine bits because 256 itself is allowed, hence the shift: 'A' (65) at
    // 16 pixels gives 65 * 512 + 16 = 33296.
    const std::uint64_t key = (std::uint64_t(c) << 9) | std::uint64_t(pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    UiGlyph g;
    FT_Face face = impl_->faces.front();
    FT_UInt index = 0;
    for (FT_Face f : impl_->faces) {
        if ((index = FT_Get_Char_Index(f, c)) != 0) {
            face = f;
            break;
        }
    }
    // When no face has the character, face is still the main one and index is 0, which loads that
    // face's missing-glyph shape.
    g.found = index != 0;
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize));
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) == 0) {
        // Faces without a bold cut (the CJK fallback) are emboldened by outline.
        if (impl_->bold && face != impl_->faces.front() &&
            face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
            // The strength is in 1/64 pixel, so the outline grows by 1/32 of the size: one pixel
            // at size 32.
            FT_Outline_Embolden(&face->glyph->outline, pixelSize * 2);
        }
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL);
        const FT_Bitmap& bm = face->glyph->bitmap;
        // FreeType gives the advance in 1/64 pixel: 640 means 10 pixels.
        g.advance = float(face->glyph->advance.x) / 64.0f;
        g.bearing = {float(face->glyph->bitmap_left), float(face->glyph->bitmap_top)};
        g.size = {float(bm.width), float(bm.rows)};
        int ax = 0, ay = 0;
        // A blank such as a space has an empty bitmap; it takes no atlas room and keeps its
        // advance with a zero size. A bitmap that finds no place ends the same way.
        if (bm.width > 0 && bm.rows > 0 && Packer().Place(int(bm.width), int(bm.rows), ax, ay)) {
            auto& px = atlas_->EditPixels();
            for (unsigned row = 0; row < bm.rows; ++row) {
                for (unsigned col = 0; col < bm.width; ++col) {
                    std::uint8_t* dst =
                        &px[(std::size_t(ay + int(row)) * kAtlasSize + std::size_t(ax + int(col))) *
                            4];
                    // White texels with the coverage in alpha leave the text colour to the quad.
                    dst[0] = dst[1] = dst[2] = 255;
                    // Rows are stepped by the pitch, not the width, because they may be padded.
                    dst[3] = bm.buffer[row * unsigned(std::abs(bm.pitch)) + col];
                }
            }
            g.uvMin = {float(ax) / kAtlasSize, float(ay) / kAtlasSize};
            g.uvMax = {float(ax + int(bm.width)) / kAtlasSize,
                       float(ay + int(bm.rows)) / kAtlasSize};
        } else {
            g.size = {0, 0};
        }
    }
    // The entry is stored whatever the outcome, so each character and size is attempted once per
    // font.
    return glyphs_.emplace(key, g).first->second;
}

// Scales from the font's design units: an ascender of 1536 with 2048 units per EM is 12 pixels at
// size 16. These metrics use the main face alone, so fallback glyphs do not change the line
// layout.
float UiFont::Ascender(int pixelSize) const {
    const FT_Face f = impl_->faces.front();
    return float(f->ascender) / float(f->units_per_EM) * float(pixelSize);
}
float UiFont::Descender(int pixelSize) const {
    const FT_Face f = impl_->faces.front();
    return float(f->descender) / float(f->units_per_EM) * float(pixelSize);
}
float UiFont::LineHeight(int pixelSize) const {
    const FT_Face f = impl_->faces.front();
    return float(f->height) / float(f->units_per_EM) * float(pixelSize);
}

namespace {
std::unique_ptr<UiFont>& DefaultFont(bool bold) {
    static std::unique_ptr<UiFont> regular, boldFont;
    return bold ? boldFont : regular;
}
}  // namespace

// Builds the font on first request and keeps it until ResetDefaults. The CJK face is added only if
// its file exists, while a missing DejaVu file makes the constructor throw.
UiFont& UiFont::Default(bool bold) {
    auto& font = DefaultFont(bold);
    if (!font) {
        const std::filesystem::path dejavu = "/usr/share/fonts/truetype/dejavu";
        const std::filesystem::path cjk = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
        std::vector<std::filesystem::path> faces{dejavu /
                                                 (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf")};
        if (std::filesystem::exists(cjk)) faces.push_back(cjk);
        font = std::make_unique<UiFont>(bold ? "bold" : "regular", faces, bold);
    }
    return *font;
}

// References obtained from Default end here. The atlas and its packer remain, so fonts built
// afterwards rasterise again into the space still free.
void UiFont::ResetDefaults() {
    DefaultFont(false).reset();
    DefaultFont(true).reset();
}

std::u32string DecodeUtf8(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        // Number of continuation bytes to follow; it stays -1 for a byte that cannot start a
        // sequence.
        int extra = -1;
        char32_t c = 0;
        if (b < 0x80) {
            extra = 0, c = b;
        } else if ((b & 0xE0) == 0xC0) {
            // The lead byte's payload bits come first, then six from each continuation byte: C3 A9
            // gives 0x03 << 6 | 0x29 = 0xE9.
            extra = 1, c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, c = b & 0x07;
        }
        // Rejects a sequence cut off by the end of the string before its bytes are read.
        bool ok = extra >= 0 && i + std::size_t(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(s[i + std::size_t(k)]);
            if ((next & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (next & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only one byte is skipped, so decoding picks up at the next valid start; E3 81 at the
            // end of a string becomes two U+FFFD.
            ++i;
            continue;
        }
        out.push_back(c);
        i += std::size_t(extra) + 1;
    }
    return out;
}

// Picks the shortest form by value: U+20AC falls below 0x10000 and becomes E2 82 AC.
std::string EncodeUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace engine
