// scenegen: writes the world-2 floor scene from its modules, or checks a scene file against it.
//
//   scenegen OUT          write the scene to OUT
//   scenegen --check FILE exit 1 (naming the file) when FILE is not what the modules make
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/scenegen/SceneBuilder.h"
#include "tools/scenegen/SceneModules.h"

namespace {

std::string Generate() {
    scenegen::SceneBuilder scene("World2", "World2");
    // One module per group of actors; a new group of actors adds its module here.
    scenegen::AddFloorShell(scene);
    scenegen::AddMachineLines(scene);
    scenegen::AddWarehouses(scene);
    scenegen::AddCarryWorkers(scene);
    scenegen::AddPlantation(scene);
    scenegen::AddTransport(scene);
    scenegen::AddOrderVehicles(scene);
    scenegen::AddLook(scene);
    return scenegen::SceneBuilder::Write(scene.Scene());
}

int Usage() {
    std::cerr << "usage: scenegen OUT | scenegen --check FILE\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--check") {
        std::ifstream in(argv[2], std::ios::binary);
        if (!in) {
            std::cerr << "scenegen: cannot read " << argv[2] << "\n";
            return 1;
        }
        std::stringstream text;
        text << in.rdbuf();
        if (text.str() != Generate()) {
            std::cerr << "scenegen: " << argv[2] << " is not the generator's output; run scenegen "
                      << argv[2] << "\n";
            return 1;
        }
        return 0;
    }
    if (argc != 2 || std::string(argv[1]).rfind("--", 0) == 0) return Usage();
    const std::string text = Generate();
    std::ofstream out(argv[1], std::ios::binary);
    if (!out || !(out << text) || !out.flush()) {
        std::cerr << "scenegen: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
