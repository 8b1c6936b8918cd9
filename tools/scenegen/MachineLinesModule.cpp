// Machine areas and their shelves: both sole machines feed the one sole shelf between them;
// each line has its print area, shoes shelf, dyeing machine and dyed-shoes shelf.
#include <string>

#include "tools/scenegen/FloorLayout.h"
#include "tools/scenegen/SceneModules.h"

namespace scenegen {

namespace {

// Shelf ids (1-based, as the areas name them): the sole shelf, then shoes and dyed shoes by line.
constexpr int kSoleShelf = 1;
int ShoesShelf(int line) {
    return 2 + line;
}
int DyedShelf(int line) {
    return 4 + line;
}

// A machine area; a tap on its footprint opens the machine panel (a trigger box on the tap
// layer, so goods and workers passing through it are not stopped).
Json Area(const char* kind, int machineType, int index, int shelfId, double z) {
    Json area =
        Instance(kind, std::string(kind) + std::to_string(index + 1), layout::LineX(index), 0, z);
    area["components"] = Json::array(
        {Component(kind, {{"ShelfID", shelfId}}),
         Component("BoxCollider",
                   {{"isTrigger", true}, {"size", Vec(4, 3, 4)}, {"center", Vec(0, 1.5, 0)}}),
         Component("MachineClick", {{"machineType", machineType}})});
    return area;
}

Json ShelfOf(int id, const char* kind, double x, double z) {
    Json shelf = Instance("Shelf", "Shelf" + std::to_string(id), x, 0, z);
    shelf["components"] = Json::array({Component("Shelf", {{"resourcesType", kind}})});
    // Flat soles lie across the board, six to a layer, on each other; the template's layers
    // are as high as a shoe.
    if (std::string(kind) == "Sole") {
        shelf["overrides"] = Json::array(
            {{{"path", "StartPoint"}, {"position", Vec(-0.36, 0.75, -0.38)}},
             {{"path", "DebugPoint"},
              {"components", Json::array({Component("CreatObj", {{"XNum", 2},
                                                                 {"ZNum", 3},
                                                                 {"YNum", 4},
                                                                 {"XOffset", 0.72},
                                                                 {"ZOffset", 0.38},
                                                                 {"YOffset", 0.08},
                                                                 {"EulerAngles", 90}})})}}});
    }
    return shelf;
}

}  // namespace

void AddMachineLines(SceneBuilder& scene) {
    using namespace layout;
    scene.AddTo("Shelfs", ShelfOf(kSoleShelf, "Sole", 0, kSoleShelfZ));
    for (int line = 0; line < 2; ++line) {
        scene.AddTo("Shelfs", ShelfOf(ShoesShelf(line), "Shoes", LineX(line) + Outward(line, 3.0),
                                      kShoesShelfZ));
    }
    for (int line = 0; line < 2; ++line) {
        scene.AddTo("Shelfs", ShelfOf(DyedShelf(line), "DyedShoes",
                                      LineX(line) + Outward(line, 3.0), kDyedShelfZ));
    }
    for (int line = 0; line < 2; ++line) {
        scene.AddTo("SoleProductions", Area("SoleProduction", 0, line, kSoleShelf, kSoleZ));
    }
    for (int line = 0; line < 2; ++line) {
        Json print = Area("PrintArea", 1, line, ShoesShelf(line), kPrintZ);
        // The sole comes in from the middle of the floor.
        if (line == 1) {
            Json enter =
                Component("SplinePath",
                          {{"points", Json::array({Vec(-2.0, kBeltY, 1.5), Vec(-0.8, kBeltY, 1.2),
                                                   Vec(0, kBeltY, 0.6)})},
                           {"shape", "Linear"}});
            print["overrides"] =
                Json::array({{{"path", "EnterPath"}, {"components", Json::array({enter})}}});
        }
        scene.AddTo("PrintAreas", print);
    }
    for (int line = 0; line < 2; ++line) {
        scene.AddTo("DyeingMachines", Area("DyeingMachine", 2, line, DyedShelf(line), kDyeZ));
    }
}

}  // namespace scenegen
