/*
 * Passes decoding straight to the glyph atlas and builds the encoded bytes here. The encoder picks
 * one to four bytes by the size of the code point, and an empty string gives an empty result.
 */
#include "engine/ui/Utf8.h"

#include "engine/render/GlyphAtlas.h"

namespace engine {

std::u32string DecodeUtf8(std::string_view text) {
    return GlyphAtlas::DecodeUtf8(text);
}

std::string EncodeUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            // The lead byte takes the high bits and the next byte the low six: U+00E9 gives 0xC3,
            // 0xA9.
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
