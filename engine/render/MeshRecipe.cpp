/*
 * Parses mesh recipes from JSON into named parts, each with one merged mesh. Parse checks the list
 * and calls Shape for every entry of a part's "shapes"; Shape builds a primitive and bakes its
 * placement into the vertices. The part's own position and rotation are kept as fields instead, so
 * that the part can be placed and moved as an object. Problems are thrown as exceptions that gain
 * the shape, part and file on their way out.
 */
#include "engine/render/MeshRecipe.h"

#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/core/Transform.h"
#include "engine/render/Primitives.h"

namespace engine {
namespace {

using nlohmann::json;

// A single number fills all three components, so "scale": 2 means (2, 2, 2). A missing key gives
// the fallback, while a wrong type or length throws.
glm::vec3 Vec3(const json& f, const char* key, glm::vec3 fallback) {
    const auto it = f.find(key);
    if (it == f.end()) return fallback;
    if (it->is_number()) return glm::vec3(it->get<float>());
    if (!it->is_array() || it->size() != 3) {
        throw std::runtime_error(std::string("\"") + key + "\" must be three numbers");
    }
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Accepts hex strings or plain numbers. Numbers are taken as they are, with 1 as full intensity,
// not 255; alpha is 1 unless given.
glm::vec4 MeshRecipe::Color(const json& v) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') {
            throw std::runtime_error("colour \"" + s + "\" must be #rrggbb or #rrggbbaa");
        }
        float c[4] = {1, 1, 1, 1};
        // Each step reads the two digits after position i, which skips the '#'. For "#ff8000", i
        // runs over 0, 2 and 4; the middle pair gives (8 * 16 + 0) / 255, about 0.5, and c[3]
        // keeps its 1.
        for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
            const int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
            if (hi < 0 || lo < 0) throw std::runtime_error("colour \"" + s + "\" is not hex");
            c[i / 2] = float(hi * 16 + lo) / 255.0f;
        }
        return {c[0], c[1], c[2], c[3]};
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                v.size() == 4 ? v[3].get<float>() : 1.0f};
    }
    throw std::runtime_error("a colour must be \"#rrggbb\" or three or four numbers");
}

MeshData MeshRecipe::Shape(const json& s) {
    const std::string kind = s.value("shape", std::string());
    const glm::vec4 color = s.contains("color") ? Color(s["color"]) : glm::vec4(1.0f);
    MeshData m;
    if (kind == "box") {
        m = Primitives::Box(Vec3(s, "size", glm::vec3(1.0f)), color);
    } else if (kind == "cylinder") {
        m = Primitives::Cylinder(s.value("radius", 0.5f), s.value("height", 1.0f),
                                 s.value("segments", 8), color, s.value("topRadius", -1.0f));
    } else if (kind == "cone") {
        m = Primitives::Cone(s.value("radius", 0.5f), s.value("height", 1.0f),
                             s.value("segments", 8), color);
    } else if (kind == "sphere") {
        m = Primitives::Sphere(s.value("radius", 0.5f), s.value("rings", 4), s.value("segments", 6),
                               color);
    } else if (kind == "extrusion") {
        std::vector<glm::vec2> outline;
        // at() throws on a missing outline or a point with fewer than two numbers, and Parse adds
        // the location to the message.
        for (const json& p : s.at("outline"))
            outline.emplace_back(p.at(0).get<float>(), p.at(1).get<float>());
        if (outline.size() < 3) throw std::runtime_error("an extrusion needs three outline points");
        m = Primitives::Extrusion(outline, s.value("height", 1.0f), color);
    } else if (kind == "quad") {
        const auto it = s.find("size");
        glm::vec2 size(1.0f);
        if (it != s.end()) size = {it->at(0).get<float>(), it->at(1).get<float>()};
        m = Primitives::QuadXZ(size, color);
    } else {
        throw std::runtime_error("unknown shape \"" + kind + "\"");
    }
    // Applied from right to left: scale, rotation, then translation. With scale 2, no rotation and
    // position (0, 1, 0), the vertex (0.5, 0, 0) ends at (1, 1, 0). In another order the scale
    // would stretch the offset too.
    const glm::mat4 place = glm::translate(glm::mat4(1.0f), Vec3(s, "position", glm::vec3(0))) *
                            glm::mat4_cast(Transform::Euler(Vec3(s, "rotation", glm::vec3(0)))) *
                            glm::scale(glm::mat4(1.0f), Vec3(s, "scale", glm::vec3(1)));
    if (const auto it = s.find("uvScale"); it != s.end()) {
        const glm::vec2 scale(it->at(0).get<float>(), it->at(1).get<float>());
        // Multiplying the coordinates repeats the texture over the shape when the scale is above 1
        // and the texture wraps.
        for (Vertex& v : m.vertices) v.uv *= scale;
    }
    MeshData out;
    // Appending to an empty mesh applies the placement and corrects the normals for uneven scale.
    out.Append(m, place);
    return out;
}

MeshRecipe MeshRecipe::Parse(const json& file, const std::string& source) {
    MeshRecipe recipe;
    const auto parts = file.find("parts");
    if (parts == file.end() || !parts->is_array() || parts->empty()) {
        throw std::runtime_error(source + ": a mesh recipe needs a non-empty \"parts\" list");
    }
    for (std::size_t i = 0; i < parts->size(); ++i) {
        const json& p = (*parts)[i];
        MeshPart part;
        // Only the first part may go unnamed and becomes "Body"; any other without a name is
        // rejected below.
        part.name = p.value("name", i == 0 ? std::string("Body") : std::string());
        const std::string where =
            source + ": part " + std::to_string(i) + " (\"" + part.name + "\")";
        if (part.name.empty()) throw std::runtime_error(where + " needs a name");
        part.parent = p.value("parent", std::string());
        try {
            part.position = Vec3(p, "position", glm::vec3(0));
            part.rotation = Transform::Euler(Vec3(p, "rotation", glm::vec3(0)));
            const auto shapes = p.find("shapes");
            // The list must exist but may be empty, which gives a part without geometry.
            if (shapes == p.end() || !shapes->is_array()) {
                throw std::runtime_error("needs a \"shapes\" list");
            }
            for (std::size_t k = 0; k < shapes->size(); ++k) {
                // Two nested handlers build up the message, for example: source: part 1 ("Lid"):
                // shape 0: unknown shape "ball".
                try {
                    part.mesh.Append(Shape((*shapes)[k]));
                } catch (const std::exception& e) {
                    throw std::runtime_error("shape " + std::to_string(k) + ": " + e.what());
                }
            }
        } catch (const std::exception& e) {
            throw std::runtime_error(where + ": " + e.what());
        }
        // Names must be unique because MeshLibrary finds parts by name and MeshModel keys its
        // objects by it.
        for (const MeshPart& other : recipe.parts) {
            if (other.name == part.name)
                throw std::runtime_error(where + ": the name is used twice");
        }
        if (!part.parent.empty()) {
            bool known = false;
            // Only parts already accepted count, which rules out cycles and a part being its own
            // parent, and lets MeshModel create parents before children. It also means the first
            // part can have no parent.
            for (const MeshPart& other : recipe.parts) known |= other.name == part.parent;
            if (!known) {
                throw std::runtime_error(where + ": parent \"" + part.parent +
                                         "\" is not an earlier part");
            }
        }
        // Added only after the checks, so the searches above never meet the part itself.
        recipe.parts.push_back(std::move(part));
    }
    return recipe;
}

}  // namespace engine
