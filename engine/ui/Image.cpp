/*
 * Turns an image's settings into textured geometry in its local space. Populate takes the
 * rectangle, optionally narrows it to the sprite's aspect, then emits one quad, a nine-part grid
 * or a partial fill. Texture coordinates are worked out as 0..1 fractions of the sprite and mapped
 * into the atlas by Uv. Without a sprite the same paths run on the atlas's white one, tinted by
 * the colour.
 */
#include "engine/ui/Image.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine {

namespace {

// Plain-colour images draw from the sprite atlas's white corner, so they batch with sprites.
const Sprite& WhiteSprite() {
    // Relies on the atlas holding a sprite named "white".
    return *SpriteAtlas::Get("white");
}

// Where the ray from the centre of `r` at `angle` (radians, 0 = +x, counter-clockwise) leaves it.
glm::vec2 RayToEdge(const UiRect& r, float angle) {
    const glm::vec2 c(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    // The ray meets a vertical side at distance tx and a horizontal one at ty, and the nearer is
    // the exit. In a 200 by 100 rectangle at 45 degrees, tx is about 141 and ty about 71, so the
    // point lies (50, 50) from the centre. A direction parallel to a pair of sides gets 1e30,
    // which lets the other pair win.
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    const float tx = std::abs(d.x) > 1e-6f ? (r.width * 0.5f) / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? (r.height * 0.5f) / std::abs(d.y) : 1e30f;
    return c + d * std::min(tx, ty);
}

}  // namespace

bool Image::SetSprite(const std::string& name) {
    const Sprite* s = SpriteAtlas::Get(name);
    if (!s) return false;
    sprite_ = s;
    return true;
}

void Image::Populate(UiMesh& mesh) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    UiRect r = rt->rect();
    const Sprite& s = sprite_ ? *sprite_ : WhiteSprite();
    // Sliced images skip this because their middle is meant to stretch. The slack is shared out by
    // the pivot, so the pivot point stays put: a 2:1 sprite in a 300 by 100 rectangle becomes 200
    // wide, and with pivot 0.5 x moves from -150 to -100.
    if (preserveAspect && type != ImageType::Sliced && s.pixelSize.x > 0 && s.pixelSize.y > 0) {
        const float aspect = s.pixelSize.x / s.pixelSize.y;
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r.x += (r.width - w) * rt->pivot.x;
            r.width = w;
        } else {
            const float h = r.width / aspect;
            r.y += (r.height - h) * rt->pivot.y;
            r.height = h;
        }
    }
    // A sliced image with no sprite or no borders has nothing to keep unstretched and falls
    // through to the single quad.
    if (type == ImageType::Sliced && sprite_ && sprite_->border != glm::vec4(0)) {
        PopulateSliced(mesh, r);
    } else if (type == ImageType::Filled) {
        PopulateFilled(mesh, r);
    } else {
        mesh.AddRect(s.texture, r.min(), r.max(), s.Uv({0, 0}), s.Uv({1, 1}), color);
    }
}

void Image::PopulateSliced(UiMesh& mesh, const UiRect& r) {
    const Sprite& s = *sprite_;
    // The floor on the divisor keeps a zero multiplier from dividing by zero. Border order is
    // left, bottom, right, top.
    const glm::vec4 b = s.border / std::max(pixelsPerUnitMultiplier, 1e-3f);
    // Borders that do not fit shrink in proportion.
    const float fitX = std::min(1.0f, r.width / std::max(b.x + b.z, 1e-3f));
    // For example, two 30-unit borders across a width of 40 give a fit of 2/3: each is drawn 20
    // wide and the middle column has no width.
    const float fitY = std::min(1.0f, r.height / std::max(b.y + b.w, 1e-3f));
    const float xs[4] = {r.x, r.x + b.x * fitX, r.x + r.width - b.z * fitX, r.x + r.width};
    const float ys[4] = {r.y, r.y + b.y * fitY, r.y + r.height - b.w * fitY, r.y + r.height};
    // Texture cuts use the unscaled border, so a shrunken border still shows its whole part of the
    // sprite.
    const float us[4] = {0, s.border.x / s.pixelSize.x, 1 - s.border.z / s.pixelSize.x, 1};
    const float vs[4] = {0, s.border.y / s.pixelSize.y, 1 - s.border.w / s.pixelSize.y, 1};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            mesh.AddRect(s.texture, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, s.Uv({us[i], vs[j]}),
                         s.Uv({us[i + 1], vs[j + 1]}), color);
        }
    }
}

void Image::PopulateFilled(UiMesh& mesh, const UiRect& r) {
    const Sprite& s = sprite_ ? *sprite_ : WhiteSprite();
    const float amount = glm::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    if (fillMethod != FillMethod::Radial360) {
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        glm::vec2 lo(0, 0), hi(1, 1);
        // Origin 0 grows from the left or bottom, any other value from the right or top. At 0.3
        // the covered span is 0 to 0.3 or 0.7 to 1. The same span is used for the texture, so the
        // sprite is uncovered rather than squeezed.
        if (fillOrigin == 0) {
            hi[axis] = amount;
        } else {
            lo[axis] = 1 - amount;
        }
        const glm::vec2 size = r.size();
        mesh.AddRect(s.texture, r.min() + lo * size, r.min() + hi * size, s.Uv(lo), s.Uv(hi),
                     color);
        return;
    }
    // Radial: a fan from the centre sweeping `amount` of a turn from the origin edge.
    const float starts[4] = {-glm::half_pi<float>(), 0.0f, glm::half_pi<float>(),
                             glm::pi<float>()};  // bottom, right, top, left
    // The double remainder wraps any origin into 0..3, negatives included: -1 becomes 3.
    const float start = starts[((fillOrigin % 4) + 4) % 4];
    // Angles grow counter-clockwise, so a clockwise fill sweeps through negative ones.
    const float sweep = amount * glm::two_pi<float>() * (fillClockwise ? -1.0f : 1.0f);
    // A full turn takes 64 steps and a quarter 16; tiny shares still get 2.
    const int steps = std::max(2, int(std::ceil(amount * 64)));
    const glm::vec2 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    // The fan's hub comes first, and the edge points follow in sweep order.
    std::vector<glm::vec2> points{centre}, uvs{s.Uv({0.5f, 0.5f})};
    for (int i = 0; i <= steps; ++i) {
        const glm::vec2 p = RayToEdge(r, start + sweep * float(i) / float(steps));
        points.push_back(p);
        uvs.push_back(s.Uv((p - r.min()) / r.size()));
    }
    mesh.AddFan(s.texture, points, uvs, color);
}

void Image::RegisterContentType() {
    ComponentRegistry::Register<Image>(
        "Image", [](Image& img, const nlohmann::json& f, ContentContext& ctx) {
            ReadGraphicFields(img, f);
            if (f.contains("sprite")) {
                const std::string name = f["sprite"].get<std::string>();
                if (!img.SetSprite(name)) {
                    throw std::runtime_error("no sprite \"" + name + "\" in the sprite atlas");
                }
            }
            // A missing imageType or fillMethod selects Simple or Horizontal, unlike the fields
            // further down, which keep their current value.
            const std::string type = f.value("imageType", std::string("Simple"));
            if (type == "Simple") {
                img.type = ImageType::Simple;
            } else if (type == "Sliced") {
                img.type = ImageType::Sliced;
            } else if (type == "Filled") {
                img.type = ImageType::Filled;
            } else {
                throw std::runtime_error("unknown image type \"" + type + "\"");
            }
            const std::string method = f.value("fillMethod", std::string("Horizontal"));
            if (method == "Horizontal") {
                img.fillMethod = FillMethod::Horizontal;
            } else if (method == "Vertical") {
                img.fillMethod = FillMethod::Vertical;
            } else if (method == "Radial360") {
                img.fillMethod = FillMethod::Radial360;
            } else {
                throw std::runtime_error("unknown fillMethod \"" + method + "\"");
            }
            img.fillOrigin = f.value("fillOrigin", img.fillOrigin);
            img.fillAmount = f.value("fillAmount", img.fillAmount);
            img.fillClockwise = f.value("fillClockwise", img.fillClockwise);
            img.preserveAspect = f.value("preserveAspect", img.preserveAspect);
            img.pixelsPerUnitMultiplier =
                f.value("pixelsPerUnitMultiplier", img.pixelsPerUnitMultiplier);
        });
}

}  // namespace engine
