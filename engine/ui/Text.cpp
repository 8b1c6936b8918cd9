/*
 * Turns a tagged UTF-8 string into glyph quads. Parse strips the tags and gives each character its
 * style, LayoutAt breaks the characters into lines and fills placed_ and layout_, and Populate
 * emits one quad per placed glyph. UpdateLayout controls this: it skips the work while a key of
 * all inputs is unchanged and searches for a size under best fit. Glyph measurements sit in a
 * cache shared by all texts and tied to the atlas generation, which is also part of the key, so a
 * restarted atlas leads to a new layout.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/content/ComponentRegistry.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/ui/UiContent.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

// Names are matched exactly, case included. Note that "green" is half intensity and "lime" is the
// full one.
const std::map<std::string, glm::vec4>& NamedColors() {
    static const std::map<std::string, glm::vec4> colors{
        {"white", {1, 1, 1, 1}},      {"black", {0, 0, 0, 1}},
        {"red", {1, 0, 0, 1}},        {"green", {0, 0.5f, 0, 1}},
        {"blue", {0, 0, 1, 1}},       {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"lime", {0, 1, 0, 1}}};
    return colors;
}

bool ParseTagColor(const std::string& value, glm::vec4& out) {
    std::string v = value;
    // A value in quotes loses its first and last character: "red" with its quotes is 5 long, and
    // the 3 characters from index 1 remain.
    if (!v.empty() && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() - 2);
    if (const auto it = NamedColors().find(v); it != NamedColors().end()) {
        out = it->second;
        return true;
    }
    try {
        out = ui::ParseColor(v);
        return true;
    } catch (const std::exception&) {
        // A failure is reported rather than thrown, so that Parse can show the bad tag as ordinary
        // text.
        return false;
    }
}

// Places where a line may break: after a space, and around CJK characters.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// One character's advance and glyph at a size, from the atlas, kept for the layouts of a run.
struct CharMetrics {
    float advance = 0;
    bool hasGlyph = false;  // something to draw
    bool found = false;     // a font has the character
    Rect rect, uv;          // from the top-left of the line box, y down
    float ascent = 0, lineHeight = 0;
};

// Lays out a one-character string to learn its advance and its box. The reference stays valid
// while other characters are added, as map entries do not move, but not once a new atlas
// generation clears the cache.
const CharMetrics& Metrics(char32_t c, int size, bool bold) {
    static std::map<std::tuple<char32_t, int, bool>, CharMetrics> cache;
    static unsigned generation = 0;
    GlyphAtlas& atlas = GlyphAtlas::Get();
    // A full atlas started again: the coordinates kept are stale.
    if (generation != atlas.generation()) {
        cache.clear();
        generation = atlas.generation();
    }
    const auto key = std::make_tuple(c, size, bold);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const std::string utf8 = EncodeUtf8(std::u32string(1, c));
    CharMetrics m;
    const TextLayout layout = atlas.Layout(utf8, size, bold);
    m.advance = atlas.Measure(utf8, size, bold).x;
    m.ascent = layout.ascent;
    m.lineHeight = layout.lineHeight;
    m.found = atlas.HasGlyph(c, bold);
    // A character such as a space can have no glyph to draw and still advance the pen.
    if (!layout.glyphs.empty()) {
        m.hasGlyph = true;
        m.rect = layout.glyphs.front().rect;
        m.uv = layout.glyphs.front().uv;
    }
    return cache.emplace(key, m).first->second;
}

float LineHeightAt(int size) {
    // One regular-weight letter stands for the whole size, so a line's height and baseline do not
    // depend on which characters it holds.
    return Metrics(U'A', size, false).lineHeight;
}
float AscentAt(int size) {
    return Metrics(U'A', size, false).ascent;
}

}  // namespace

std::vector<Text::Char> Text::Parse() const {
    const std::u32string s = DecodeUtf8(text_);
    std::vector<Char> out;
    // Both stacks start with a base entry that closing tags never pop, so back() is always valid.
    // Size 0 stands for the base size, which is known only in LayoutAt.
    std::vector<glm::vec4> colors{color};
    std::vector<int> sizes{0};
    int boldDepth = 0, italicDepth = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (richText && s[i] == U'<') {
            // A '<' with no '>' after it is kept as a plain character.
            const std::size_t close = s.find(U'>', i);
            if (close != std::u32string::npos) {
                const std::string tag = EncodeUtf8(s.substr(i + 1, close - i - 1));
                bool known = true;
                if (tag == "b") {
                    ++boldDepth;
                } else if (tag == "/b") {
                    // A surplus closing tag is ignored instead of driving the depth below zero.
                    boldDepth = std::max(0, boldDepth - 1);
                } else if (tag == "i") {
                    ++italicDepth;
                } else if (tag == "/i") {
                    italicDepth = std::max(0, italicDepth - 1);
                } else if (tag.rfind("color=", 0) == 0) {
                    glm::vec4 c;
                    known = ParseTagColor(tag.substr(6), c);
                    // The tag's alpha is scaled by the text's own, so fading the whole text fades
                    // its coloured parts too: 0.5 in both gives 0.25.
                    if (known) colors.push_back(glm::vec4(glm::vec3(c), c.a * color.a));
                } else if (tag == "/color") {
                    if (colors.size() > 1) colors.pop_back();
                } else if (tag.rfind("size=", 0) == 0) {
                    try {
                        // At least 1, because 0 would mean the base size. stoi throws when there
                        // is no leading number, and the tag then counts as unknown.
                        sizes.push_back(std::max(1, std::stoi(tag.substr(5))));
                    } catch (const std::exception&) {
                        known = false;
                    }
                } else if (tag == "/size") {
                    if (sizes.size() > 1) sizes.pop_back();
                } else {
                    known = false;
                }
                if (known) {
                    // Jumps to the '>' and lets the loop step past it. In "a<b>c" i goes from 1 to
                    // 3, and the next character read is 'c'. An unknown tag falls through and is
                    // shown literally.
                    i = close;
                    continue;
                }
            }
        }
        out.push_back({s[i], colors.back(), bold || boldDepth > 0, italicDepth > 0, sizes.back()});
    }
    return out;
}

std::string Text::PlainText() const {
    std::u32string plain;
    // Goes through Parse, so with richText off, and for unknown tags, the tag characters remain.
    for (const Char& c : Parse()) plain.push_back(c.c);
    return EncodeUtf8(plain);
}

bool Text::LayoutAt(const std::vector<Char>& chars, int size, const UiRect& r) {
    const auto sizeOf = [&](const Char& c) {
        // Tagged sizes scale with the size being tried, so best fit keeps their proportions: a tag
        // of 14 in a font size of 28 becomes 20 when 40 is tried.
        return c.size > 0
                   ? std::max(1, int(std::lround(float(c.size) * float(size) / float(fontSize))))
                   : size;
    };
    const auto advanceOf = [&](const Char& c) { return Metrics(c.c, sizeOf(c), c.bold).advance; };
    struct Line {
        std::size_t begin, end;  // chars [begin, end), the break character excluded
        float width;
        int maxSize;
    };
    std::vector<Line> lines;
    const float maxWidth = wrap ? r.width : 1e30f;
    std::size_t begin = 0;
    // The comparison includes the end on purpose: an empty text still yields one empty line, and
    // so does a newline at the very end.
    while (begin <= chars.size()) {
        float width = 0;
        std::size_t i = begin, lastBreak = std::string::npos;
        float widthAtBreak = 0;
        bool newline = false;
        for (; i < chars.size(); ++i) {
            const char32_t c = chars[i].c;
            if (c == U'\n') {
                newline = true;
                break;
            }
            const float a = advanceOf(chars[i]);
            // The first character of a line is accepted however narrow the box is, or the loop
            // would never advance. Spaces may run past the edge, since they are trimmed below.
            if (width + a > maxWidth + 0.01f && i > begin && c != U' ') {
                break;
            }
            if (c == U' ') {
                lastBreak = i;
                widthAtBreak = width;
            } else if (IsCjk(c) && i > begin) {
                // The line may break before this character, so the previous one is recorded as the
                // last to stay.
                lastBreak = i - 1;
                widthAtBreak = width;
            }
            width += a;
        }
        Line line{begin, i, width, 0};
        // Steps over the newline character that ended the line.
        std::size_t next = i + 1;
        if (!newline && i < chars.size()) {
            // Wrapped: break at the last opportunity when there is one.
            if (lastBreak != std::string::npos && lastBreak >= begin) {
                const bool atSpace = chars[lastBreak].c == U' ';
                line.end = atSpace ? lastBreak : lastBreak + 1;
                line.width = widthAtBreak;
                if (!atSpace) {
                    line.width = 0;
                    for (std::size_t k = begin; k < line.end; ++k)
                        line.width += advanceOf(chars[k]);
                }
                // Characters after the break are read again on the next line; a space at the break
                // belongs to neither.
                next = lastBreak + 1;
            } else {
                // With no place to break, the word is split and the character that did not fit
                // starts the next line.
                next = i;
            }
        }
        // Trailing spaces do not count toward alignment.
        while (line.end > line.begin && chars[line.end - 1].c == U' ') {
            line.width -= advanceOf(chars[line.end - 1]);
            --line.end;
        }
        // Starting from the base size means that small tags and empty lines do not shrink a line,
        // while larger tags make it taller.
        line.maxSize = size;
        for (std::size_t k = line.begin; k < line.end; ++k) {
            line.maxSize = std::max(line.maxSize, sizeOf(chars[k]));
        }
        lines.push_back(line);
        if (i >= chars.size()) break;
        begin = next;
    }

    // Each attempt replaces the previous result completely, so the last call made is the one that
    // gets drawn.
    layout_ = Layout{};
    layout_.sizeUsed = size;
    placed_.clear();
    float total = 0;
    std::vector<float> heights;
    for (const Line& l : lines) {
        heights.push_back(LineHeightAt(l.maxSize) * lineSpacing);
        total += heights.back();
        layout_.width = std::max(layout_.width, l.width);
    }
    layout_.height = total;
    // An unwrapped line wider than the box does not fit either: best fit shrinks it.
    bool fits = total <= r.height + 0.5f;
    // The half pixel of tolerance here and in the height test absorbs rounding.
    for (const Line& l : lines) {
        if (l.width > r.width + 0.5f) fits = false;
    }
    // Relies on TextAnchor being listed row by row: MiddleRight is 5, giving column 2 and row 1.
    const int column = int(alignment) % 3, row = int(alignment) / 3;
    float top = r.y + r.height;
    // Local y points up, so the block starts at its top edge. In a box from 0 to 100 with a total
    // of 40, the middle row starts at 50 + 20 = 70 and ends at 30.
    if (row == 1) top = r.y + r.height * 0.5f + total * 0.5f;
    if (row == 2) top = r.y + total;
    float y = top;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        // Line spacing is split evenly above and below: a line height of 20 at spacing 1.5 takes
        // 30, and the line box starts 5 below y.
        const Line& l = lines[n];
        // The line box's top; glyph rectangles hang from it, y down.
        const float lineTop = y - (heights[n] - LineHeightAt(l.maxSize)) * 0.5f;
        const float baseline = lineTop - AscentAt(l.maxSize);
        y -= heights[n];
        // A line that does not fit whole below the rectangle is left out.
        if (truncate && y < r.y - 0.5f && n > 0) {
            fits = false;
            break;
        }
        float x = r.x;
        if (column == 1) x = r.x + (r.width - l.width) * 0.5f;
        if (column == 2) x = r.x + r.width - l.width;
        std::u32string visible;
        for (std::size_t k = l.begin; k < l.end; ++k) {
            const Char& c = chars[k];
            const int s = sizeOf(c);
            const CharMetrics& m = Metrics(c.c, s, c.bold);
            if (!m.found && c.c != U'\t') ++layout_.missingGlyphs;
            if (m.hasGlyph) {
                // The glyph's box in its own line box (y down) moved onto this baseline (y up).
                const float glyphTop = baseline + m.ascent - m.rect.y;
                // The glyph's own ascent puts mixed sizes on one baseline. With baseline 50,
                // ascent 20 and a box 5 down and 15 high, the top is 65 and the bottom rests at
                // 50.
                placed_.push_back({Rect{x + m.rect.x, glyphTop - m.rect.h, m.rect.w, m.rect.h},
                                   m.uv, c.italic, c.color});
            }
            visible.push_back(c.c);
            x += m.advance;
        }
        layout_.lines.push_back(visible);
    }
    layout_.lineCount = int(lines.size());
    layout_.fits = fits;
    return fits;
}

const Text::Layout& Text::UpdateLayout() {
    const RectTransform* rt = rectTransform();
    const UiRect r = rt ? rt->rect() : UiRect{};
    // The key must contain everything that Parse and LayoutAt read; a new field that affects
    // either has to be added here, or changing it would leave the old layout on screen.
    std::string key = text_;
    for (float v : {r.x, r.y, r.width, r.height, float(fontSize), float(minSize), float(maxSize),
                    lineSpacing, color.r, color.g, color.b, color.a}) {
        key += '|' + std::to_string(v);
    }
    key += std::to_string(int(alignment)) + (bold ? "b" : "") + (wrap ? "w" : "") +
           (truncate ? "t" : "") + (bestFit ? "f" : "") + (richText ? "r" : "");
    key += '#' + std::to_string(GlyphAtlas::Get().generation());
    if (key == laidKey_) return layout_;
    laidKey_ = key;
    const std::vector<Char> chars = Parse();
    if (!bestFit) {
        LayoutAt(chars, fontSize, r);
        return layout_;
    }
    // The largest size from minSize to maxSize that fits (minSize when none does), by halving:
    // every size tried puts its glyphs in the atlas.
    int lo = minSize, hi = std::max(maxSize, minSize);
    if (LayoutAt(chars, hi, r)) return layout_;
    // hi has been tried and does not fit; lo fits or is minSize. From 10 to 40 with 21 the largest
    // that fits, the sizes tried are 25, 17, 21, 23 and 22, which leaves lo at 21.
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        if (LayoutAt(chars, mid, r)) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    // The last size tried may have been one that failed, so the chosen size is laid out again to
    // refill placed_ and layout_.
    LayoutAt(chars, lo, r);
    return layout_;
}

void Text::Populate(UiMesh& mesh) {
    UpdateLayout();
    // Fetched after the layout, which can put new glyphs in the atlas.
    const TextureHandle atlas = GlyphAtlas::Get().texture();
    for (const Placed& p : placed_) {
        const glm::vec2 min(p.rect.x, p.rect.y), max(p.rect.x + p.rect.w, p.rect.y + p.rect.h);
        // Italics are made by shearing: the top edge moves right by a fifth of the glyph's height,
        // 4 for a height of 20, while the bottom stays.
        const float slant = p.italic ? p.rect.h * 0.2f : 0.0f;
        const glm::vec2 corners[4] = {
            {min.x, min.y}, {min.x + slant, max.y}, {max.x + slant, max.y}, {max.x, min.y}};
        // Atlas v points down while the corners point up, so the bottom corners take the larger v.
        const glm::vec2 uvs[4] = {{p.uv.x, p.uv.y + p.uv.h},
                                  {p.uv.x, p.uv.y},
                                  {p.uv.x + p.uv.w, p.uv.y},
                                  {p.uv.x + p.uv.w, p.uv.y + p.uv.h}};
        mesh.AddQuad(atlas, corners, uvs, p.color);
    }
}

TextAnchor Text::ParseAnchor(const std::string& name) {
    // The order must match TextAnchor, because the index found is cast straight to it.
    static const char* names[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                  "MiddleLeft", "MiddleCenter", "MiddleRight",
                                  "LowerLeft",  "LowerCenter",  "LowerRight"};
    for (int i = 0; i < 9; ++i) {
        if (name == names[i]) return TextAnchor(i);
    }
    throw std::runtime_error("unknown alignment \"" + name + "\"");
}

void Text::RegisterContentType() {
    ComponentRegistry::Register<Text>(
        "Text", [](Text& t, const nlohmann::json& f, ContentContext&) {
            ReadGraphicFields(t, f);
            // Texts catch no touches unless asked: labels on buttons must not steal the press.
            t.raycastTarget = f.value("raycastTarget", false);
            t.SetText(f.value("text", std::string()));
            t.fontSize = f.value("fontSize", t.fontSize);
            t.bold = f.value("bold", t.bold);
            if (f.contains("alignment"))
                t.alignment = ParseAnchor(f["alignment"].get<std::string>());
            t.wrap = f.value("wrap", t.wrap);
            t.truncate = f.value("truncate", t.truncate);
            t.bestFit = f.value("bestFit", t.bestFit);
            t.minSize = f.value("minSize", t.minSize);
            // Depends on fontSize being read first: a font size of 60 raises the default maximum
            // from 40 to 60, so best fit can still reach it.
            t.maxSize = f.value("maxSize", std::max(t.maxSize, t.fontSize));
            t.lineSpacing = f.value("lineSpacing", t.lineSpacing);
            t.richText = f.value("richText", t.richText);
        });
}

}  // namespace engine
