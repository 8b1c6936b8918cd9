/*
 * Holds texture pixels under numeric handles, with an optional name for lookup. An id is the
 * entry's position plus one. Update raises an entry's version and Clear raises `generation_`;
 * after Clear, ids and versions start again from 1, so only the generation tells an old handle's
 * texture from a new one. The built-in textures are made on first request and found by name
 * afterwards.
 */
#include "engine/render/TextureStore.h"

#include <algorithm>
#include <cmath>

namespace engine {

TextureStore& TextureStore::Get() {
    static TextureStore store;
    return store;
}

TextureHandle TextureStore::Add(TextureData data, std::string name) {
    textures_.push_back({std::move(data), 1});
    const TextureHandle handle{static_cast<std::uint32_t>(textures_.size())};
    // A name used again points to the newest texture; the earlier one stays reachable through its
    // handle.
    if (!name.empty()) byName_[std::move(name)] = handle;
    return handle;
}

void TextureStore::Update(TextureHandle handle, TextureData data) {
    if (!handle || handle.id > textures_.size()) return;
    Entry& e = textures_[handle.id - 1];
    e.data = std::move(data);
    ++e.version;
}

TextureHandle TextureStore::Find(const std::string& name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? TextureHandle{} : it->second;
}

const TextureData* TextureStore::Data(TextureHandle handle) const {
    if (!handle || handle.id > textures_.size()) return nullptr;
    return &textures_[handle.id - 1].data;
}

unsigned TextureStore::Version(TextureHandle handle) const {
    if (!handle || handle.id > textures_.size()) return 0;
    return textures_[handle.id - 1].version;
}

TextureHandle TextureStore::White() {
    if (const TextureHandle h = Find("__white")) return h;
    return Add({1, 1, {255, 255, 255, 255}, false, false}, "__white");
}

TextureHandle TextureStore::SoftSpot() {
    if (const TextureHandle h = Find("__softspot")) return h;
    constexpr int kSize = 64;
    TextureData t{kSize, kSize, std::vector<unsigned char>(kSize * kSize * 4, 255), true, false};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Samples pixel centres, so the spot is symmetric: x 0 gives about -0.984 and x 63
            // gives 0.984.
            const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Smooth fall-off: full in the inner half, zero at the rim.
            const float a = std::clamp((1.0f - r) / 0.5f, 0.0f, 1.0f);
            // Only alpha varies; the colour stays white. At r 0.75, a is 0.5 and the curve gives
            // 0.5 again, stored as 127.
            t.rgba[(y * kSize + x) * 4 + 3] = static_cast<unsigned char>(a * a * (3 - 2 * a) * 255);
        }
    }
    return Add(std::move(t), "__softspot");
}

TextureHandle TextureStore::BeltStripes() {
    if (const TextureHandle h = Find("__beltstripes")) return h;
    constexpr int kSize = 16;
    TextureData t{4, kSize, std::vector<unsigned char>(4 * kSize * 4, 255), true, true};
    for (int y = 0; y < kSize; ++y) {
        // Each 8 rows hold 5 white and 3 grey, so the 16 rows fit two whole periods and the
        // pattern repeats without a seam.
        const unsigned char v = (y % 8) < 5 ? 255 : 150;
        for (int x = 0; x < 4; ++x) {
            unsigned char* p = &t.rgba[(y * 4 + x) * 4];
            p[0] = p[1] = p[2] = v;
        }
    }
    return Add(std::move(t), "__beltstripes");
}

void TextureStore::Clear() {
    textures_.clear();
    // Names must go with the textures, or Find would return handles to entries that are gone and
    // the built-ins would not be made again.
    byName_.clear();
    ++generation_;
}

}  // namespace engine
