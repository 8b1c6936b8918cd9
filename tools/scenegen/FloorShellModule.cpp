// Scene root, navigation floor, goods and effect pools, the world root's groups and paths.
#include "tools/scenegen/FloorLayout.h"
#include "tools/scenegen/SceneModules.h"

namespace scenegen {

void AddFloorShell(SceneBuilder& scene) {
    using namespace layout;
    Json root = Object("S2");
    root["components"] = Json::array({Component("S2")});
    scene.AddRoot(root);

    // One walkable slab whose top is the floor (y = 0).
    Json nav = Object("NavFloor");
    nav["components"] = Json::array({Component("NavMeshSurface")});
    Json slab = Object("Ground");
    slab["layer"] = "Ground";
    slab["position"] = Vec(0, -0.1, (kFloorNearZ + kFloorFarZ) / 2);
    slab["components"] = Json::array({Component(
        "BoxCollider", {{"size", Vec(2 * kFloorHalfWidth, 0.2, kFloorNearZ - kFloorFarZ)}})});
    nav["children"] = Json::array({slab});
    scene.AddRoot(nav);

    Json goods = Object("OBJPool");
    Json templates = Json::array();
    for (const char* kind : {"Rubber", "Sole", "Shoes", "DyedShoes", "WhiteBox", "ColorBox"}) {
        templates.push_back({{"name", kind}, {"preload", 8}});
    }
    goods["components"] =
        Json::array({Component("OBJPool"), Component("SpawnPool", {{"templates", templates}})});
    scene.AddRoot(goods);

    Json effects = Object("VFX");
    Json effectTemplates = Json::array();
    for (const char* effect : {"MoneyEffect", "machine01LvUp", "machine02LvUp", "machine03LvUp"}) {
        effectTemplates.push_back({{"name", effect}, {"preload", 4}});
    }
    effects["components"] =
        Json::array({Component("VFX"), Component("SpawnPool", {{"templates", effectTemplates}})});
    scene.AddRoot(effects);

    // The world root's groups, in the order the world binds them.
    for (const char* group : {"Shelfs", "Warehouses", "SoleProductions", "PrintAreas",
                              "DyeingMachines", "ProductionAreas", "TreeWorker/SpiralWorkers",
                              "TreeWorker/RepairWorkers", "CarryWorkers"}) {
        scene.Group(group);
    }

    // The named transport paths; the belt's and the truck's come from the transport module,
    // the order car's from the order-vehicles module.
    Json& paths = scene.Group("PathManager");
    paths["components"] = Json::array({Component("PathManager")});
}

}  // namespace scenegen
