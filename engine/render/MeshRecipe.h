// A low-poly model described in data: parts made of primitive shapes with colours. The first part
// is the model's body; every further part is a named piece (a press, a lid, a grabber) placed
// under the body or under another part, so work clips can move it by its child path.
//
// File assets/Meshes/<name>.json:
//   {"parts": [{"name": "Body", "shapes": [shape...]},
//              {"name": "Press", "parent": "Body", "position": [x, y, z], "rotation": [x, y, z],
//               "shapes": [...]}]}
// A shape: {"shape": "box" | "cylinder" | "cone" | "sphere" | "extrusion" | "quad",
//   "color": "#rrggbb" or [r, g, b(, a)], "position", "rotation" (Euler degrees), "scale",
//   "uvScale": [u, v] (repeats of a texture across each face),
//   box: "size"; cylinder: "radius", "height", "segments", "topRadius"; cone: "radius",
//   "height", "segments"; sphere: "radius", "rings", "segments"; extrusion: "outline"
//   [[x, z]...], "height"; quad: "size" [x, z]}.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/render/MeshData.h"

namespace engine {

struct MeshPart {
    std::string name;
    std::string parent;  // empty for the body and for parts placed directly under it
    glm::vec3 position{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    MeshData mesh;
};

struct MeshRecipe {
    std::vector<MeshPart> parts;

    // Builds the parts of a recipe file; errors name `source` and the part or shape at fault.
    static MeshRecipe Parse(const nlohmann::json& file, const std::string& source);
    // One shape description as a mesh in the part's space.
    static MeshData Shape(const nlohmann::json& shape);
    // "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1.
    static glm::vec4 Color(const nlohmann::json& value);
};

}  // namespace engine
