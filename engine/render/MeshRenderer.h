// Draws a mesh at its object's placement with one or more materials (the mesh is drawn once per
// material, each in its shader's pass: a "Custom/Lit" material and a "Custom/RuntimeShadow" one
// give a model and its projected shadow). The materials are the renderer's own copies.
//
// Content type "MeshRenderer": {"mesh": name (MeshLibrary), "tint": [r, g, b, a], "shader": the
// first material's shader, "materials": [material], "castShadow": bool (adds a
// "Custom/RuntimeShadow" material)}, where a
// material is {"shader", "color": [r, g, b, a], "texture": name, "textureOffset": [u, v],
// "floats": {name: v}, "vectors": {name: [x, y, z, w]}}. Without "materials" it draws with
// one "Custom/Lit" material.
#pragma once

#include <deque>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class MeshRenderer : public Component {
public:
    MeshHandle mesh;
    // A deque, so components may keep pointers to materials while more are added.
    std::deque<Material> materials{Material("Custom/Lit")};
    glm::vec4 tint{1.0f};

    // The first material, made if there is none.
    Material& material();
    const Material& material() const;
    void SetMaterial(Material material) { this->material() = std::move(material); }
    // Adds a projected-shadow material unless there is one already.
    void AddShadowMaterial();

    // Every enabled renderer on an active object, in the order they were enabled.
    static const std::vector<MeshRenderer*>& Enabled();

    static void RegisterContentType();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Reads a material description (see MeshRenderer); throws std::runtime_error on a bad field.
Material ReadMaterial(const nlohmann::json& description);

}  // namespace engine
