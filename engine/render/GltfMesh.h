// Reads the triangles of a glTF 2.0 file (.gltf or .glb) into one mesh with tinygltf: every mesh
// primitive of the default scene's nodes in its node placement; colours from COLOR_0 or else the
// material's base colour factor. Textures are not read (the project's art is vertex-coloured).
#pragma once

#include <filesystem>

#include "engine/render/MeshData.h"

namespace engine::GltfMesh {

// Throws std::runtime_error naming the file and tinygltf's message.
MeshData Load(const std::filesystem::path& file);

}  // namespace engine::GltfMesh
