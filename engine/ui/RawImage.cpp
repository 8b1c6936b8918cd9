/*
 * Draws one quad showing a chosen part of a texture, and reads that choice from content. Unlike a
 * sprite image it takes raw texture coordinates, so Populate has to flip them vertically itself.
 */
#include "engine/ui/RawImage.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine {

void RawImage::Populate(UiMesh& mesh) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    // With the default uvRect the bottom left corner gets (0, 1) and the top right (1, 0), which
    // keeps the picture upright.
    const UiRect r = rt->rect();
    // uv v runs down the texture while y runs up the screen.
    mesh.AddRect(texture ? texture : TextureStore::Get().White(), r.min(), r.max(),
                 {uvRect.x, uvRect.y + uvRect.w}, {uvRect.x + uvRect.z, uvRect.y}, color);
}

void RawImage::RegisterContentType() {
    ComponentRegistry::Register<RawImage>(
        "RawImage", [](RawImage& img, const nlohmann::json& f, ContentContext&) {
            ReadGraphicFields(img, f);
            if (f.contains("texture")) {
                const std::string name = f["texture"].get<std::string>();
                // Tested first, so this name means the atlas even if the store has a texture
                // called the same.
                if (name == "sprites") {
                    img.texture = SpriteAtlas::Default().texture();
                } else if (const TextureHandle t = TextureStore::Get().Find(name)) {
                    img.texture = t;
                } else {
                    throw std::runtime_error("no texture \"" + name + "\"");
                }
            }
            if (f.contains("uvRect")) {
                const auto& u = f["uvRect"];
                // Checked before indexing, so a wrong shape gives a readable error.
                if (!u.is_array() || u.size() != 4) {
                    throw std::runtime_error("\"uvRect\" must be [x, y, w, h]");
                }
                img.uvRect = {u[0].get<float>(), u[1].get<float>(), u[2].get<float>(),
                              u[3].get<float>()};
            }
        });
}

}  // namespace engine
