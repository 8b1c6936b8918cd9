// Rubber transport: the truck with its closed loop and three stops, and the rotary belt whose
// closed path runs through both sole machines' triggers.
#include "tools/scenegen/ChainLayout.h"
#include "tools/scenegen/SceneModules.h"

namespace scenegen {

namespace {

Json Stop(const char* name, double x, double z) {
    Json stop = Object(name, x, 1.0, z);
    stop["components"] = Json::array(
        {Component("BoxCollider", {{"isTrigger", true}, {"size", Vec(1.0, 2.0, 1.0)}})});
    return stop;
}

Json ClosedPath(const char* name, Json points) {
    points.push_back(points[0]);
    Json path = Object(name);
    path["components"] =
        Json::array({Component("SplinePath", {{"points", points}, {"shape", "Linear"}})});
    return path;
}

}  // namespace

void AddTransport(SceneBuilder& scene) {
    using namespace chain;
    const double y = layout::kBeltY;
    scene.AddTo(
        "PathManager",
        ClosedPath("ResinPath",
                   Json::array({Vec(kBeltEastX, y, kBeltFrontZ), Vec(kBeltWestX, y, kBeltFrontZ),
                                Vec(kBeltWestX, y, kBeltBackZ), Vec(kBeltEastX, y, kBeltBackZ)})));
    // The truck starts at the loop's first point, inside "StartPoint".
    scene.AddTo("PathManager",
                ClosedPath("TruckPath",
                           Json::array({Vec(kStartX, 0, kRoadZ), Vec(kBeltRoadX, 0, kRoadZ),
                                        Vec(kBeltRoadX, 0, kTurnZ), Vec(kOuterX, 0, kTurnZ),
                                        Vec(kOuterX, 0, kReturnZ), Vec(kLoopWestX, 0, kReturnZ),
                                        Vec(kLoopWestX, 0, kRoadZ)})));
    Json& stops = scene.Group("TruckStops");
    stops["children"] =
        Json::array({Stop("StartPoint", kStartX, kRoadZ), Stop("AddPoint", kAddX, kRoadZ),
                     Stop("RemovePoint", kBeltRoadX, kRemoveZ)});
    // A tap anywhere on the truck restarts it: a pick box larger than the truck's own collider,
    // a trigger on the tap layer, so it takes no part in the truck's stops.
    Json truck = Instance("Truck", "Truck", kStartX, 0, kRoadZ);
    Json pick = Object("Pick");
    pick["components"] = Json::array(
        {Component("BoxCollider",
                   {{"isTrigger", true}, {"size", Vec(3, 2.5, 4.5)}, {"center", Vec(0, 1.25, 0)}}),
         Component("CustomClick", {{"customClickType", 0}})});
    truck["children"] = Json::array({pick});
    scene.World()["children"].push_back(truck);
    // The belt's look lies under its path: centred between the two runs, from the west turn to
    // the drop-off.
    Json belt = Instance("RotaryBelt", "RotaryBelt", kBeltEnterX, 0, kBeltEnterZ);
    belt["overrides"] =
        Json::array({{{"path", "Belt"},
                      {"position", Vec((kBeltWestX + kBeltEnterX) / 2 - 0.25 - kBeltEnterX, 0,
                                       (kBeltFrontZ + kBeltBackZ) / 2 - kBeltEnterZ)}}});
    scene.World()["children"].push_back(belt);
}

}  // namespace scenegen
