// navbake: builds the world-2 floor's navigation mesh from its scene and stores the bake the game
// loads at boot in place of that build, or checks the committed bake.
//
//   navbake FOLDER          write the bake into FOLDER (assets/Nav), removing older bakes there
//   navbake --check FOLDER  exit 1 (naming what differs) unless FOLDER holds exactly that bake
#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavBake.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/Navigation.h"
#include "game/floor/StandaloneFloor.h"

namespace {

namespace fs = std::filesystem;

int Usage() {
    std::cerr << "usage: navbake FOLDER | navbake --check FOLDER\n";
    return 2;
}

engine::NavMeshSurface* FindSurface() {
    for (const auto& root : engine::World::Get().ActiveScene().roots()) {
        if (auto* s = root->GetComponentInChildren<engine::NavMeshSurface>(true)) return s;
    }
    return nullptr;
}

std::vector<fs::path> BakesIn(const fs::path& folder) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".navmesh") out.push_back(entry.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const bool check = !args.empty() && args[0] == "--check";
    if (args.size() != (check ? 2u : 1u) || args.back().rfind("--", 0) == 0) return Usage();
    const fs::path folder = args.back();
    try {
        // The mesh is built from the scene as the game would build it without a bake.
        engine::NavMeshSurface::SetReadBakes(false);
        StandaloneFloor floor(nlohmann::json::object());
        const engine::NavMeshSurface* surface = FindSurface();
        if (!surface || !surface->built()) {
            std::cerr << "navbake: the S2 scene builds no navigation mesh\n";
            return 1;
        }
        const std::uint64_t key = surface->bakeKey();
        const std::vector<unsigned char> data = engine::Navigation::World().MeshData();
        const fs::path file = folder / engine::NavBake::FileName(key);
        if (check) {
            const std::vector<fs::path> bakes = BakesIn(folder);
            const std::optional<std::vector<unsigned char>> stored =
                engine::NavBake::Read(folder, key);
            if (!stored || *stored != data || bakes.size() != 1) {
                std::cerr << "navbake: " << folder.string()
                          << " does not hold exactly the bake of the S2 scene's navigation mesh ("
                          << file.filename().string() << "); run navbake " << folder.string()
                          << "\n";
                return 1;
            }
            return 0;
        }
        for (const fs::path& old : BakesIn(folder)) {
            if (old != file) fs::remove(old);
        }
        engine::NavBake::Write(folder, key, data);
        std::cout << "navbake: wrote " << file.string() << " (" << data.size() << " bytes)\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "navbake: " << e.what() << "\n";
        return 1;
    }
}
