// Navigation meshes baked ahead: the Detour mesh data of a build, stored under the packaged
// assets ("Nav/<key>.navmesh") by the navbake tool and loaded at boot in place of the build.
// The file is named by a key of everything the build reads (the geometry and the settings), so a
// scene whose walkable geometry changed finds no bake and builds its mesh as before.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/nav/NavGeometry.h"

namespace engine {

struct NavBuildSettings;

namespace NavBake {

// A hash of the geometry and the settings, bit for bit, and of the bake format.
std::uint64_t Key(const NavGeometry& geometry, const NavBuildSettings& settings);
// "<key as 16 hex digits>.navmesh".
std::filesystem::path FileName(std::uint64_t key);
// The mesh data of the bake in `folder` for `key`; nothing when there is no such file. Throws
// std::runtime_error naming the file when it is there but is not a bake of that key.
std::optional<std::vector<unsigned char>> Read(const std::filesystem::path& folder,
                                               std::uint64_t key);
// Writes the bake of `key` into `folder` (made when missing); throws naming the file.
void Write(const std::filesystem::path& folder, std::uint64_t key,
           const std::vector<unsigned char>& meshData);
// The folder the game reads bakes from: "Nav" under the packaged assets.
std::filesystem::path PackagedFolder();

}  // namespace NavBake
}  // namespace engine
