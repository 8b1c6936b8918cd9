/*
 * Resolves a mesh name to a handle, trying the MeshStore first, then built-in shapes, glTF files
 * and finally recipes. Each result is stored under the full name asked for, so a later Load of
 * that name stops at the first step. Recipes are cached separately, because several parts and
 * MeshModel read the same one.
 */
#include "engine/render/MeshLibrary.h"

#include <stdexcept>

#include "engine/content/ContentLoader.h"
#include "engine/io/Paths.h"
#include "engine/render/GltfMesh.h"
#include "engine/render/MeshStore.h"
#include "engine/render/Primitives.h"

namespace engine {
namespace {

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Reports through found whether the name is a built-in, since the returned mesh is empty
// otherwise.
MeshData BuiltIn(const std::string& name, bool& found) {
    found = true;
    const glm::vec4 white(1.0f);
    if (name == "Cube") return Primitives::Box(glm::vec3(1.0f), white);
    if (name == "Sphere") return Primitives::Sphere(0.5f, 6, 10, white);
    if (name == "Cylinder") return Primitives::Cylinder(0.5f, 1.0f, 12, white);
    if (name == "Quad") return Primitives::QuadXZ(glm::vec2(1.0f), white);
    if (name == "Billboard") return Primitives::QuadXY(glm::vec2(1.0f), white);
    found = false;
    return {};
}

}  // namespace

MeshLibrary& MeshLibrary::Get() {
    static MeshLibrary library;
    return library;
}

void MeshLibrary::Clear() {
    recipes_.clear();
}

const MeshRecipe& MeshLibrary::Recipe(const std::string& recipe) {
    if (const auto it = recipes_.find(recipe); it != recipes_.end()) return *it->second;
    const auto path = Paths::AssetsDir() / "Meshes" / (recipe + ".json");
    // Nothing is cached when reading or parsing throws, so the next call reads the file again. The
    // returned reference holds until Clear.
    auto parsed = std::make_unique<MeshRecipe>(
        MeshRecipe::Parse(ContentLoader::ReadJson(path), path.string()));
    return *recipes_.emplace(recipe, std::move(parsed)).first->second;
}

MeshHandle MeshLibrary::Load(const std::string& name) {
    MeshStore& store = MeshStore::Get();
    if (const MeshHandle h = store.Find(name)) return h;
    bool builtIn = false;
    // Built-ins come before recipes, so a recipe file named "Cube" cannot be reached by its bare
    // name.
    MeshData data = BuiltIn(name, builtIn);
    if (builtIn) return store.Add(std::move(data), name);
    if (EndsWith(name, ".gltf") || EndsWith(name, ".glb")) {
        return store.Add(GltfMesh::Load(Paths::AssetsDir() / name), name);
    }
    // Splits at the first slash: "Crate/Lid" gives recipe "Crate" and part "Lid". Without a slash
    // the whole name is the recipe and the part stays empty.
    const auto slash = name.find('/');
    const std::string recipeName = name.substr(0, slash);
    const std::string partName =
        slash == std::string::npos ? std::string() : name.substr(slash + 1);
    const MeshRecipe& recipe = Recipe(recipeName);
    for (std::size_t i = 0; i < recipe.parts.size(); ++i) {
        const MeshPart& part = recipe.parts[i];
        // An empty part name picks the first part, which exists because Parse rejects an empty
        // list.
        if ((partName.empty() && i == 0) || part.name == partName) {
            return store.Add(part.mesh, name);
        }
    }
    throw std::runtime_error("Mesh recipe " + recipeName + " has no part \"" + partName + "\"");
}

}  // namespace engine
