// Glyphs for UI text: FreeType faces (a main face and fallbacks for the characters it lacks,
// such as kana and hangul) rasterised on demand into one shared atlas texture.
#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/UiTexture.h"

namespace engine {

struct UiGlyph {
    glm::vec2 bearing{0.0f};  // from the pen on the baseline to the bitmap's top-left, y up
    glm::vec2 size{0.0f};     // bitmap pixels
    glm::vec2 uvMin{0.0f}, uvMax{0.0f};
    float advance = 0;
    bool found = false;  // false: no face has the character (drawn as a box)
};

class UiFont {
public:
    // Opens the faces in order; the first is the main one. Throws naming a file that cannot be
    // opened.
    explicit UiFont(std::string name, const std::vector<std::filesystem::path>& faces,
                    bool bold = false);
    ~UiFont();
    UiFont(const UiFont&) = delete;
    UiFont& operator=(const UiFont&) = delete;

    const std::string& name() const { return name_; }
    // The glyph of `codepoint` at `pixelSize`, rasterised into the atlas on first use.
    const UiGlyph& Glyph(char32_t codepoint, int pixelSize);
    float Ascender(int pixelSize) const;
    float Descender(int pixelSize) const;  // negative: below the baseline
    float LineHeight(int pixelSize) const;
    // True when some face has the character.
    bool HasGlyph(char32_t codepoint) const;
    const std::shared_ptr<UiTexture>& atlas() const { return atlas_; }

    // The UI's fonts: "regular" and "bold", from Debian's font packages (DejaVu Sans with
    // WenQuanYi Micro Hei for CJK). The atlas is shared by both.
    static UiFont& Default(bool bold = false);
    static void ResetDefaults();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string name_;
    std::shared_ptr<UiTexture> atlas_;
    std::unordered_map<std::uint64_t, UiGlyph> glyphs_;
};

// Decodes UTF-8; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(const std::string& text);
std::string EncodeUtf8(const std::u32string& text);

}  // namespace engine
