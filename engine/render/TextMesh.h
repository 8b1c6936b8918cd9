// A text in the world (money texts, labels): glyphs of the shared atlas, centred on the object,
// facing the camera by default. `size` is the em height in world units (times the
// object's scale); glyphs are rasterised at the size the text covers on screen, so they stay
// crisp. All texts of a camera are drawn in one call.
//
// Content type "TextMesh": {"text", "size", "color": [r, g, b, a], "outlineColor",
// "bold", "billboard"}.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/GlyphAtlas.h"

namespace engine {

class TextMesh : public Component {
public:
    float size = 1.0f;
    glm::vec4 color{1.0f};
    // Drawn under the glyphs, one pixel around them; alpha 0 draws none.
    glm::vec4 outlineColor{0.1f, 0.15f, 0.25f, 0.85f};
    bool bold = true;
    bool billboard = true;

    const std::string& text() const { return text_; }
    // Reuses the string's storage: a text no longer than any before allocates nothing.
    void SetText(std::string_view text) {
        if (text_ != text) text_.assign(text.data(), text.size());
    }

    // The layout at `pixelSize`, cached while the text and size stay the same.
    const TextLayout& LayoutAt(int pixelSize);

    static const std::vector<TextMesh*>& Enabled();
    static void RegisterContentType();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string text_;
    TextLayout layout_;
    std::string laidOut_;
    int laidOutSize_ = 0;
    bool laidOutBold_ = false;
};

}  // namespace engine
