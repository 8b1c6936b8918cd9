/*
 * Keeps the list of enabled texts, caches each text's glyph layout and fills texts from JSON
 * content. OnEnable and OnDisable maintain the list, which holds plain pointers and owns nothing.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>

#include "engine/content/ComponentRegistry.h"
#include "engine/render/MeshRecipe.h"

namespace engine {
namespace {

std::vector<TextMesh*>& EnabledList() {
    static std::vector<TextMesh*> list;
    return list;
}

}  // namespace

const TextLayout& TextMesh::LayoutAt(int pixelSize) {
    // `bold` is a public field that can change without a setter, so it is compared here along with
    // the text. `laidOutSize_` starts at 0, so the first call with a positive size lays out.
    if (pixelSize != laidOutSize_ || bold != laidOutBold_ || text_ != laidOut_) {
        layout_ = GlyphAtlas::Get().Layout(text_, pixelSize, bold);
        laidOut_ = text_;
        laidOutSize_ = pixelSize;
        laidOutBold_ = bold;
    }
    return layout_;
}

const std::vector<TextMesh*>& TextMesh::Enabled() {
    return EnabledList();
}

void TextMesh::OnEnable() {
    EnabledList().push_back(this);
}

void TextMesh::OnDisable() {
    auto& list = EnabledList();
    // Closes the gap and keeps the other texts in the order they were enabled.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void TextMesh::RegisterContentType() {
    using nlohmann::json;
    ComponentRegistry::Register<TextMesh>(
        "TextMesh", [](TextMesh& t, const json& f, ContentContext&) {
            if (const auto it = f.find("text"); it != f.end()) t.SetText(it->get<std::string>());
            // A missing key leaves the component's current value.
            t.size = f.value("size", t.size);
            if (const auto it = f.find("color"); it != f.end()) t.color = MeshRecipe::Color(*it);
            if (const auto it = f.find("outlineColor"); it != f.end()) {
                t.outlineColor = MeshRecipe::Color(*it);
            }
            t.bold = f.value("bold", t.bold);
            t.billboard = f.value("billboard", t.billboard);
        });
}

}  // namespace engine
