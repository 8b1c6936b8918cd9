// Meshes by name, built once on first use and kept in the MeshStore:
//   "Cube", "Sphere", "Cylinder", "Quad" (XZ, 1 x 1), "Billboard" (XY, 1 x 1): built-in shapes;
//   "<recipe>" and "<recipe>/<part>": the body and a part of assets/Meshes/<recipe>.json;
//   "<path>.gltf" / "<path>.glb": every triangle of a glTF 2.0 file under the packaged assets,
//   merged in the file's node placement, coloured by vertex colours or base colours.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/MeshRecipe.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class MeshLibrary {
public:
    static MeshLibrary& Get();

    // The mesh of that name; throws std::runtime_error naming the file and the problem.
    MeshHandle Load(const std::string& name);
    // The recipe assets/Meshes/<recipe>.json (parsed once); throws like Load.
    const MeshRecipe& Recipe(const std::string& recipe);

    // Forgets the recipes (tests; the MeshStore keeps its meshes until it is cleared).
    void Clear();

private:
    std::map<std::string, std::unique_ptr<MeshRecipe>> recipes_;
};

}  // namespace engine
