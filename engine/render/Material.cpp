/*
 * Keeps a shader name with a sorted list of typed properties and decides which materials can share
 * a draw. The setters go through Set, which drops the cached key_; BatchKey rebuilds the hash when
 * next asked, and SameBatch uses it as a quick filter before comparing the lists. Both leave out
 * the shader's per-instance property, and the two must keep ignoring the same things, or equal
 * materials would stop batching.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "engine/render/ShaderCatalog.h"

namespace engine {
namespace {

// Depends on the order of the calls, so the same values spread differently over the properties
// give another hash.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

// Hashes the exact bit pattern, with no rounding: 1.0f gives 0x3f800000.
std::uint64_t Bits(float f) {
    std::uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

}  // namespace

// The pass is looked up from shader_, not from the moved-from argument; this relies on shader_
// being declared before pass_.
Material::Material(std::string shader)
    : shader_(std::move(shader)), pass_(ShaderCatalog::PassOf(shader_)) {}

void Material::SetShader(std::string shader) {
    shader_ = std::move(shader);
    pass_ = ShaderCatalog::PassOf(shader_);
    // The key covers the shader name, and the shader also decides which property is left out.
    key_.reset();
}

const Material::Property* Material::Find(const std::string& name) const {
    for (const Property& p : properties_) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

// Name and kind together identify a property, so a texture and its offset can both be stored under
// "_MainTex". Overwriting changes neither, so the list stays sorted without another sort; only a
// new entry needs one.
void Material::Set(const std::string& name, Kind kind, const glm::vec4& value,
                   TextureHandle texture) {
    key_.reset();
    for (Property& p : properties_) {
        if (p.name == name && p.kind == kind) {
            p.value = value;
            p.texture = texture;
            return;
        }
    }
    properties_.push_back({name, kind, value, texture});
    // Sorted by name, so equal property sets compare equal whatever order they were set in.
    std::sort(properties_.begin(), properties_.end(), [](const Property& a, const Property& b) {
        return a.name != b.name ? a.name < b.name : a.kind < b.kind;
    });
}

void Material::SetFloat(const std::string& name, float v) {
    Set(name, Kind::Float, glm::vec4(v, 0, 0, 0), {});
}
void Material::SetInt(const std::string& name, int v) {
    // Stored as a float, so integers are exact up to 16777216 in magnitude.
    Set(name, Kind::Int, glm::vec4(float(v), 0, 0, 0), {});
}
void Material::SetVector(const std::string& name, const glm::vec4& v) {
    Set(name, Kind::Vector, v, {});
}
void Material::SetColor(const std::string& name, const glm::vec4& rgba) {
    Set(name, Kind::Color, rgba, {});
}
void Material::SetTexture(const std::string& name, TextureHandle texture) {
    Set(name, Kind::Texture, glm::vec4(0.0f), texture);
}
void Material::SetTextureOffset(const std::string& name, const glm::vec2& offset) {
    Set(name, Kind::TextureOffset, glm::vec4(offset, 0, 0), {});
}

// Accepts a value set as either number kind. If both exist under the name, the Float wins, because
// it sorts before the Int.
float Material::GetFloat(const std::string& name, float fallback) const {
    for (const Property& p : properties_) {
        if (p.name == name && (p.kind == Kind::Float || p.kind == Kind::Int)) return p.value.x;
    }
    return fallback;
}
int Material::GetInt(const std::string& name, int fallback) const {
    for (const Property& p : properties_) {
        if (p.name == name && (p.kind == Kind::Int || p.kind == Kind::Float)) {
            // A stored float is cut towards zero: 2.9 reads as 2.
            return static_cast<int>(p.value.x);
        }
    }
    return fallback;
}
glm::vec4 Material::GetVector(const std::string& name, const glm::vec4& fallback) const {
    for (const Property& p : properties_) {
        // Vector and Color are interchangeable for reading; GetColor differs only in its default
        // fallback.
        if (p.name == name && (p.kind == Kind::Vector || p.kind == Kind::Color)) return p.value;
    }
    return fallback;
}
glm::vec4 Material::GetColor(const std::string& name, const glm::vec4& fallback) const {
    return GetVector(name, fallback);
}
TextureHandle Material::GetTexture(const std::string& name) const {
    for (const Property& p : properties_) {
        if (p.name == name && p.kind == Kind::Texture) return p.texture;
    }
    return {};
}
glm::vec2 Material::GetTextureOffset(const std::string& name, const glm::vec2& fallback) const {
    for (const Property& p : properties_) {
        if (p.name == name && p.kind == Kind::TextureOffset) return glm::vec2(p.value);
    }
    return fallback;
}

bool Material::HasFloat(const std::string& name) const {
    for (const Property& p : properties_) {
        // Accepts the same kinds as GetFloat, so true means that GetFloat will not use its
        // fallback.
        if (p.name == name && (p.kind == Kind::Float || p.kind == Kind::Int)) return true;
    }
    return false;
}

bool Material::IsInstanceProperty(const std::string& shader, const std::string& name) {
    return ShaderCatalog::InstanceProperty(shader) == name;
}

std::uint64_t Material::BatchKey() const {
    if (key_) return *key_;
    std::uint64_t h = std::hash<std::string>{}(shader_);
    const std::string& instanced = ShaderCatalog::InstanceProperty(shader_);
    for (const Property& p : properties_) {
        // The empty check covers shaders without a per-instance property, whose properties all
        // count.
        if (!instanced.empty() && p.name == instanced) continue;
        h = Mix(h, std::hash<std::string>{}(p.name));
        h = Mix(h, static_cast<std::uint64_t>(p.kind));
        for (int i = 0; i < 4; ++i) h = Mix(h, Bits(p.value[i]));
        h = Mix(h, p.texture.id);
    }
    key_ = h;
    return h;
}

bool Material::SameBatch(const Material& other) const {
    if (this == &other) return true;
    // Different keys settle the matter cheaply; equal keys may be a collision, so the properties
    // are still compared below.
    if (BatchKey() != other.BatchKey() || shader_ != other.shader_) return false;
    const std::string& instanced = ShaderCatalog::InstanceProperty(shader_);
    auto a = properties_.begin(), b = other.properties_.begin();
    const auto skip = [&](auto& it, auto end) {
        while (it != end && !instanced.empty() && it->name == instanced) ++it;
    };
    // Walks both sorted lists in step, stepping over the instanced property on either side. With
    // "_Color" and the instanced property in one list and an equal "_Color" alone in the other,
    // both reach their end together and the result is true.
    for (;;) {
        skip(a, properties_.end());
        skip(b, other.properties_.end());
        // If only one list has ended, the other holds an extra shared property and the materials
        // differ.
        if (a == properties_.end() || b == other.properties_.end()) {
            return a == properties_.end() && b == other.properties_.end();
        }
        if (a->name != b->name || a->kind != b->kind || a->value != b->value ||
            !(a->texture == b->texture)) {
            return false;
        }
        ++a;
        ++b;
    }
}

}  // namespace engine
