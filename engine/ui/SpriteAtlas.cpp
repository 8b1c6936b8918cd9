/*
 * Rasterizes JSON shape recipes on the CPU, packs the resulting images into one texture and keeps
 * a table from name to rectangle. Each shape becomes a signed distance function, which Paint turns
 * into pixel coverage and blends into the sprite's own buffer. Build then places the buffers on
 * shelves, copies them into the texture data and gives every sprite the handle the texture store
 * returns. One shared atlas is built on demand and rebuilt when the store's generation changes, so
 * pointers to its sprites must not be kept across a rebuild or reset.
 */
#include "engine/ui/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "engine/content/ContentLoader.h"
#include "engine/io/Paths.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/UiContent.h"

namespace engine {

namespace {

using nlohmann::json;
using Distance = std::function<float(glm::vec2)>;  // signed distance in pixels, < 0 inside

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    // Clamping t keeps the nearest point on the segment rather than on the endless line. When a
    // and b coincide, the 1e-6 floor gives t = 0, so the result is the distance to that point.
    const float t = glm::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.f, 1.f);
    return glm::length(p - (a + ab * t));
}

std::vector<float> Numbers(const json& v, std::size_t count, const char* what) {
    if (!v.is_array() || v.size() != count) {
        throw std::runtime_error(std::string("\"") + what + "\" needs " + std::to_string(count) +
                                 " numbers");
    }
    std::vector<float> out;
    for (const json& n : v) out.push_back(n.get<float>());
    return out;
}

// The first key found in the order tested here decides the shape. The returned functions capture
// their numbers by value, because they outlive the local vectors.
Distance ShapeDistance(const json& s) {
    if (s.contains("circle")) {
        const auto c = Numbers(s["circle"], 3, "circle");
        return [=](glm::vec2 p) { return glm::length(p - glm::vec2(c[0], c[1])) - c[2]; };
    }
    if (s.contains("ring")) {
        const auto c = Numbers(s["ring"], 4, "ring");
        return [=](glm::vec2 p) {
            // The band is centred on the radius: with radius 20 and width 4, a point 21 from the
            // centre gives |21 - 20| - 2 = -1, inside.
            return std::abs(glm::length(p - glm::vec2(c[0], c[1])) - c[2]) - c[3] * 0.5f;
        };
    }
    if (s.contains("rect")) {
        const auto r = Numbers(s["rect"], 4, "rect");
        const float radius = s.value("radius", 0.0f);
        const glm::vec2 centre((r[0] + r[2]) * 0.5f, (r[1] + r[3]) * 0.5f);
        const glm::vec2 half(std::abs(r[2] - r[0]) * 0.5f, std::abs(r[3] - r[1]) * 0.5f);
        return [=](glm::vec2 p) {
            // Measures to a box shrunk by the radius, then grows the result back, which rounds the
            // corners. For a 64 by 32 box with radius 8, the outer corner gives q = (8, 8) and a
            // distance of about 11.3 - 8 = 3.3, so it is cut away.
            const glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(radius);
            return glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.f) -
                   radius;
        };
    }
    if (s.contains("line")) {
        const auto l = Numbers(s["line"], 4, "line");
        const float width = s.value("width", 2.0f);
        return [=](glm::vec2 p) {
            return SegmentDistance(p, {l[0], l[1]}, {l[2], l[3]}) - width * 0.5f;
        };
    }
    if (s.contains("polygon")) {
        std::vector<glm::vec2> pts;
        for (const json& pt : s["polygon"]) {
            const auto xy = Numbers(pt, 2, "polygon point");
            pts.emplace_back(xy[0], xy[1]);
        }
        if (pts.size() < 3) throw std::runtime_error("\"polygon\" needs three points or more");
        return [pts](glm::vec2 p) {
            float d = 1e9f;
            bool inside = false;
            for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                d = std::min(d, SegmentDistance(p, pts[j], pts[i]));
                // Even-odd test: each edge crossed by a ray going right from p flips inside.
                // Comparing both ends with the same strict test counts a shared vertex once, and
                // it rules out horizontal edges, so the division below never has a zero divisor.
                if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
                    p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) +
                              pts[i].x) {
                    inside = !inside;
                }
            }
            return inside ? -d : d;
        };
    }
    throw std::runtime_error("a shape needs one of circle, ring, rect, line, polygon");
}

// Straight-alpha "over" of one shape into the sprite's pixels.
void Paint(std::vector<glm::vec4>& pixels, int w, int h, const json& shape) {
    const Distance distance = ShapeDistance(shape);
    const glm::vec4 colour = ui::ReadColor(shape, "color", {1, 1, 1, 1});
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Distance is sampled at the pixel's centre and the edge fades over one pixel: -0.5 or
            // less is full coverage, 0 is half, 0.5 or more is none.
            const float coverage =
                glm::clamp(0.5f - distance({float(x) + 0.5f, float(y) + 0.5f}), 0.0f, 1.0f);
            if (coverage <= 0) continue;
            glm::vec4& dst = pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)];
            const float a = colour.a * coverage;
            const float outA = a + dst.a * (1 - a);
            if (outA <= 0) continue;
            // Dividing by outA keeps the colour unmultiplied by alpha. White at alpha 0.5 over
            // opaque black gives outA = 1 and a grey of 0.5.
            const glm::vec3 rgb = (glm::vec3(colour) * a + glm::vec3(dst) * dst.a * (1 - a)) / outA;
            dst = {rgb, outA};
        }
    }
}

// A painted sprite waiting for its place. Build initializes it by position with name, w and h, so
// these must stay the first fields; packing fills x and y.
struct Placed {
    std::string name;
    int w, h, x = 0, y = 0;
    glm::vec4 border;
    std::vector<glm::vec4> pixels;
};

struct DefaultState {
    std::unique_ptr<SpriteAtlas> atlas;
    unsigned generation = 0;  // of the texture store it was added to
};
DefaultState& DefaultAtlas() {
    static DefaultState state;
    return state;
}

}  // namespace

std::unique_ptr<SpriteAtlas> SpriteAtlas::Build(const json& recipes, const std::string& source) {
    if (!recipes.is_array())
        throw std::runtime_error(source + ": the sprite list must be an array");
    std::vector<Placed> placed;
    for (const json& r : recipes) {
        const std::string name = r.value("name", std::string());
        // Errors from reading or painting are rethrown with the source and sprite name in front,
        // so a bad number deep in a shape can be found.
        try {
            if (name.empty()) throw std::runtime_error("a sprite needs a \"name\"");
            const glm::vec2 size = ui::ReadVec2(r, "size", {64, 64});
            Placed p{name, int(size.x), int(size.y)};
            if (p.w <= 0 || p.h <= 0 || p.w > 512 || p.h > 512) {
                throw std::runtime_error("\"size\" must be 1 to 512 pixels each way");
            }
            p.border = glm::vec4(0);
            if (r.contains("border")) {
                const auto b = Numbers(r["border"], 4, "border");
                p.border = {b[0], b[1], b[2], b[3]};
            }
            p.pixels.assign(std::size_t(p.w) * std::size_t(p.h), glm::vec4(0));
            // Shapes are painted in list order, later ones on top.
            for (const json& shape : r.value("shapes", json::array())) {
                Paint(p.pixels, p.w, p.h, shape);
            }
            placed.push_back(std::move(p));
        } catch (const std::exception& e) {
            throw std::runtime_error(source + ": sprite \"" + name + "\": " + e.what());
        }
    }
    // Shelf packing, tallest first, with a gap so that filtering never bleeds between sprites.
    constexpr int kGap = 2, kWidth = 1024;
    // Pointers are taken only once placed is complete, since growing the vector would move its
    // elements. The stable sort keeps list order among equal heights.
    std::vector<Placed*> order;
    for (Placed& p : placed) order.push_back(&p);
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->h > b->h; });
    int x = kGap, y = kGap, shelf = 0;
    for (Placed* p : order) {
        // A 512 pixel sprite moves x from 2 to 516; a second one would need 516 + 512 + 2 = 1030,
        // so it opens a new shelf. The size limit above ensures that any sprite fits on an empty
        // shelf.
        if (x + p->w + kGap > kWidth) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        p->x = x;
        p->y = y;
        x += p->w + kGap;
        shelf = std::max(shelf, p->h);
    }
    // Doubling from 8 gives a power of two: one shelf of height 64 needs 2 + 64 + 2 = 68 and gets
    // 128. An empty list gets 8.
    int height = 8;
    while (height < y + shelf + kGap) height *= 2;

    auto atlas = std::make_unique<SpriteAtlas>();
    TextureData data;
    data.width = kWidth;
    data.height = height;
    data.rgba.assign(std::size_t(kWidth) * std::size_t(height) * 4, 0);
    auto& rgba = data.rgba;
    // A white corner lets untextured graphics batch with sprites.
    for (int py = 0; py < 2; ++py) {
        for (int px = 0; px < 2; ++px) {
            for (int c = 0; c < 4; ++c)
                rgba[(std::size_t(py) * kWidth + std::size_t(px)) * 4 + c] = 255;
        }
    }
    for (const Placed& p : placed) {
        for (int py = 0; py < p.h; ++py) {
            for (int px = 0; px < p.w; ++px) {
                const glm::vec4 c = p.pixels[std::size_t(py) * std::size_t(p.w) + std::size_t(px)];
                std::uint8_t* dst =
                    &rgba[(std::size_t(p.y + py) * kWidth + std::size_t(p.x + px)) * 4];
                for (int i = 0; i < 4; ++i) dst[i] = std::uint8_t(std::lround(c[i] * 255.0f));
            }
        }
        Sprite s;
        s.name = p.name;
        s.pixelMin = {float(p.x), float(p.y)};
        s.pixelSize = {float(p.w), float(p.h)};
        s.border = p.border;
        // A repeated name replaces the earlier entry, though both images take up room in the
        // texture.
        atlas->sprites_[p.name] = s;
    }
    // The pixel data is moved away here, so the sizes below come from the local constants. The
    // handle exists only from this point, which is why the sprites get it in a second pass.
    atlas->texture_ = TextureStore::Get().Add(std::move(data), "ui_sprites");
    for (auto& [name, sprite] : atlas->sprites_) {
        sprite.texture = atlas->texture_;
        sprite.textureSize = {float(kWidth), float(height)};
    }
    Sprite white;
    white.name = "white";
    white.texture = atlas->texture_;
    white.textureSize = {float(kWidth), float(height)};
    // Spans from the centre of the first white texel to the centre of the next, so linear
    // filtering reads nothing but white.
    white.pixelMin = {0.5f, 0.5f};
    white.pixelSize = {1.0f, 1.0f};
    // try_emplace leaves a recipe's own "white" in place.
    atlas->sprites_.try_emplace("white", white);
    return atlas;
}

// The pointer refers to the map's own entry and is valid only while this atlas lives.
const Sprite* SpriteAtlas::Find(const std::string& name) const {
    const auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, sprite] : sprites_) out.push_back(name);
    return out;
}

const SpriteAtlas& SpriteAtlas::Default() {
    DefaultState& state = DefaultAtlas();
    // A cleared texture store took the atlas's texture with it: draw it again.
    if (!state.atlas || state.generation != TextureStore::Get().generation()) {
        const auto file = Paths::AssetsDir() / "UI" / "Sprites" / "sprites.json";
        state.atlas = Build(ContentLoader::ReadJson(file), file.string());
        // Recorded only after Build has succeeded; if it throws, the old state stays and the next
        // call tries again.
        state.generation = TextureStore::Get().generation();
    }
    return *state.atlas;
}

void SpriteAtlas::ResetDefault() {
    DefaultAtlas() = {};
}

}  // namespace engine
