// A text: UTF-8 drawn with the shared glyph atlas in a size with alignment, wrapping, best fit,
// line spacing and rich-text tags (<color=#rrggbb>, <color=name>, <b>, <i>, <size=N>).
//
// Content type "Text": {"text", "fontSize", "bold", "color", "alignment" ("UpperLeft" ...
// "MiddleCenter" ... "LowerRight"), "wrap" (true: wrap at the rectangle's width), "truncate"
// (true: lines below the rectangle are not shown), "bestFit", "minSize", "maxSize",
// "lineSpacing", "richText", "raycastTarget"}.
#pragma once

#include <string>
#include <vector>

#include "engine/render/RenderTypes.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    int fontSize = 28;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool truncate = true;
    bool bestFit = false;
    int minSize = 10, maxSize = 40;
    float lineSpacing = 1.0f;
    bool richText = true;

    const std::string& text() const { return text_; }
    virtual void SetText(const std::string& text) { text_ = text; }

    // What the last layout found: the size used (best fit picks it), the lines, whether every
    // line fitted the rectangle, and the characters no face has.
    struct Layout {
        int sizeUsed = 0;
        int lineCount = 0;  // every line, shown or truncated
        bool fits = true;
        float width = 0, height = 0;  // of the laid-out text
        int missingGlyphs = 0;
        std::vector<std::u32string> lines;  // the characters of each line shown
    };
    // Lays the text out in the current rectangle (done anyway when drawn).
    const Layout& UpdateLayout();
    // The text without its rich-text tags.
    std::string PlainText() const;

    void Populate(UiMesh& mesh) override;

    static TextAnchor ParseAnchor(const std::string& name);
    static void RegisterContentType();

private:
    struct Char {
        char32_t c;
        glm::vec4 color;
        bool bold, italic;
        int size;  // 0: the base size
    };
    struct Placed {
        Rect rect, uv;  // the glyph in local space (y up: rect.y is the bottom) and the atlas
        bool italic;
        glm::vec4 color;
    };
    std::vector<Char> Parse() const;
    // Lays out at base size `size`; fills placed_ and the layout; true when it fits.
    bool LayoutAt(const std::vector<Char>& chars, int size, const UiRect& r);

    std::string text_;
    Layout layout_;
    std::vector<Placed> placed_;
    std::string laidKey_;  // everything the last layout depended on
};

}  // namespace engine
