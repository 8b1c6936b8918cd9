// A small value object: the name of a shader program and named properties (float, int, vector,
// colour, texture and texture offset). Copies are independent; a component that animates a
// property writes it on its own copy. Draws whose materials have equal shaders and equal
// properties are drawn together, except for the per-instance properties of the shader (such as
// "_WorldPos" of "Custom/RuntimeShadow"), which travel with each instance instead.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace engine {

class Material {
public:
    enum class Kind : std::uint8_t { Float, Int, Vector, Color, Texture, TextureOffset };

    struct Property {
        std::string name;
        Kind kind;
        glm::vec4 value{0.0f};
        TextureHandle texture;
    };

    explicit Material(std::string shader = "Custom/Lit");

    const std::string& shader() const { return shader_; }
    void SetShader(std::string shader);
    // The pass the shader draws in (looked up when the shader is set).
    RenderPass pass() const { return pass_; }

    void SetFloat(const std::string& name, float v);
    void SetInt(const std::string& name, int v);
    void SetVector(const std::string& name, const glm::vec4& v);
    void SetColor(const std::string& name, const glm::vec4& rgba);
    void SetTexture(const std::string& name, TextureHandle texture);
    // The offset added to the texture coordinates of the texture `name` ("_MainTex").
    void SetTextureOffset(const std::string& name, const glm::vec2& offset);

    // The value set under `name`, else `fallback`.
    float GetFloat(const std::string& name, float fallback = 0) const;
    int GetInt(const std::string& name, int fallback = 0) const;
    glm::vec4 GetVector(const std::string& name, const glm::vec4& fallback = {}) const;
    glm::vec4 GetColor(const std::string& name, const glm::vec4& fallback = glm::vec4(1)) const;
    TextureHandle GetTexture(const std::string& name) const;
    glm::vec2 GetTextureOffset(const std::string& name,
                               const glm::vec2& fallback = glm::vec2(0.0f)) const;
    bool HasProperty(const std::string& name) const { return Find(name) != nullptr; }
    bool HasFloat(const std::string& name) const;

    const std::vector<Property>& properties() const { return properties_; }

    // Equal for materials that draw together (shader and every shared property equal).
    std::uint64_t BatchKey() const;
    bool SameBatch(const Material& other) const;
    // Whether the shader reads `name` per instance rather than per draw.
    static bool IsInstanceProperty(const std::string& shader, const std::string& name);

private:
    const Property* Find(const std::string& name) const;
    void Set(const std::string& name, Kind kind, const glm::vec4& value, TextureHandle texture);

    std::string shader_;
    RenderPass pass_;
    std::vector<Property> properties_;
    mutable std::optional<std::uint64_t> key_;
};

}  // namespace engine
