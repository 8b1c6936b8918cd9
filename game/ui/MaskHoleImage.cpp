/*
 * Builds the dimmed area from rectangles: a full-width band below and one above the circle, and
 * between them strips to its left and right. Drawing and hit testing both read the centre and
 * radius from the material, so they follow the same circle.
 */
#include "game/ui/MaskHoleImage.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ComponentRegistry.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace {
// Height of the strips that make the circle's edge, in pixels at most.
constexpr float kStrip = 4.0f;
}  // namespace

MaskHoleImage::MaskHoleImage() : material("UI/MaskHole") {
    material.SetVector(kCenter, glm::vec4(0));
    material.SetInt(kRadius, 0);
}

bool MaskHoleImage::HitsLocalPoint(const glm::vec2& local) const {
    const float radius = static_cast<float>(material.GetInt(kRadius));
    const glm::vec2 centre(material.GetVector(kCenter));
    if (radius > 0 && glm::length(local - centre) < radius) return false;
    return Graphic::HitsLocalPoint(local);
}

void MaskHoleImage::Populate(engine::UiMesh& mesh) {
    const engine::RectTransform* rt = rectTransform();
    if (!rt) return;
    const engine::UiRect r = rt->rect();
    const engine::TextureHandle white = engine::TextureStore::Get().White();
    const float radius = static_cast<float>(material.GetInt(kRadius));
    const glm::vec2 c(material.GetVector(kCenter));
    const glm::vec2 lo = r.min(), hi = r.max();
    auto band = [&](float y0, float y1, float x0, float x1) {
        x0 = std::max(x0, lo.x);
        x1 = std::min(x1, hi.x);
        if (y1 > y0 && x1 > x0) mesh.AddRect(white, {x0, y0}, {x1, y1}, {0, 0}, {1, 1}, color);
    };
    if (radius <= 0) {
        band(lo.y, hi.y, lo.x, hi.x);
        return;
    }
    // Clamping bounds the strip count by the graphic's height, however large the radius.
    const float bottom = std::clamp(c.y - radius, lo.y, hi.y);
    const float top = std::clamp(c.y + radius, lo.y, hi.y);
    band(lo.y, bottom, lo.x, hi.x);
    band(top, hi.y, lo.x, hi.x);
    // A hole of radius 50 lying fully inside is 100 high and gets 25 strips of 4.
    const int strips = std::max(1, static_cast<int>(std::ceil((top - bottom) / kStrip)));
    const float step = (top - bottom) / strips;
    for (int i = 0; i < strips; ++i) {
        const float y0 = bottom + step * i, y1 = y0 + step;
        const float dy = (y0 + y1) * 0.5f - c.y;
        // Half the circle's width at the strip's middle: for that radius of 50 the first strip has
        // dy -48, giving 14. The max keeps the root valid when the circle lies wholly above or
        // below the graphic.
        const float half = std::sqrt(std::max(0.0f, radius * radius - dy * dy));
        band(y0, y1, lo.x, c.x - half);
        band(y0, y1, c.x + half, hi.x);
    }
}

void MaskHoleImage::RegisterContentType() {
    engine::ComponentRegistry::Register<MaskHoleImage>(
        "MaskHoleImage", [](MaskHoleImage& img, const nlohmann::json& f, engine::ContentContext&) {
            ReadGraphicFields(img, f);
        });
}
