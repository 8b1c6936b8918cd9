// The carry workers of both lines, each at its own pair of stops, and the lines' boxing paths.
#include <string>

#include "tools/scenegen/FloorLayout.h"
#include "tools/scenegen/SceneModules.h"

namespace scenegen {

namespace {

// Puts five carry workers and two box paths on each production line. For each line,
// AddCarryWorkers gets the scene paths of its machines and shelves, adds the box lines, then hands
// those paths to the workers as component fields. Carrier turns a pair of floor points into one
// placed instance, and BoxLine wraps points as a linear path. The workers' stops follow one
// another along -z, from the sole shelf to the dyed-shoes shelf.
struct Stop {
    double x, z;
};

// A Carrier instance standing at `start`, walking to `end`, doing the work of `kind`.
Json Carrier(const std::string& kind, Stop start, Stop end, Json fields) {
    Json carrier = Instance("Carrier", kind, start.x, 0, start.z);
    carrier["overrides"] = Json::array(
        {{{"path", "EndPoint"}, {"position", Vec(end.x - start.x, 0, end.z - start.z)}},
         {{"path", "Worker"}, {"components", Json::array({Component(kind, std::move(fields))})}}});
    return carrier;
}

Json BoxLine(const char* name, Json points) {
    Json line = Object(name);
    line["components"] = Json::array(
        {Component("SplinePath", {{"points", std::move(points)}, {"shape", "Linear"}})});
    return line;
}

}  // namespace

void AddCarryWorkers(SceneBuilder& scene) {
    using namespace layout;
    for (int line = 0; line < 2; ++line) {
        const std::string n = std::to_string(line + 1);
        const std::string group = "CarryWorkers/Line" + n;
        const double x = LineX(line);
        auto out = [line](double d) { return Outward(line, d); };
        const std::string print = scene.PathOf("PrintAreas", "PrintArea" + n);
        const std::string dye = scene.PathOf("DyeingMachines", "DyeingMachine" + n);
        // These ids must match ShoesShelf and DyedShelf in the machine lines module: shoes 2 and
        // 3, dyed shoes 4 and 5.
        const std::string shoes = scene.PathOf("Shelfs", "Shelf" + std::to_string(2 + line));
        const std::string dyed = scene.PathOf("Shelfs", "Shelf" + std::to_string(4 + line));

        scene.AddTo(group,
                    BoxLine("WhiteBoxLine", Json::array({Vec(x - out(1.0), kBeltY, kDyeZ + 2.2),
                                                         Vec(out(1.0), kBeltY, kDyeZ + 2.2),
                                                         Vec(out(1.0), kBeltY, kPackingZ)})));
        scene.AddTo(group, BoxLine("ColorBoxLine",
                                   Json::array({Vec(x - out(1.0), kBeltY, kDyedShelfZ - 2.0),
                                                Vec(out(0.6), kBeltY, kPackingZ)})));
        const std::string whiteLine = scene.PathOf("CarryWorkers", "Line" + n + "/WhiteBoxLine");
        const std::string colorLine = scene.PathOf("CarryWorkers", "Line" + n + "/ColorBoxLine");

        // Both lines' first workers share Shelf1, the only sole shelf.
        scene.AddTo(group,
                    Carrier("CarryWorker1", {out(1.2), kSoleShelfZ}, {x - out(2.3), kPrintZ + 1.8},
                            {{"shelf", scene.PathOf("Shelfs", "Shelf1")}, {"area", print}}));
        scene.AddTo(group,
                    Carrier("CarryWorker2", {x, kPrintZ - 2.9}, {x + out(1.8), kShoesShelfZ + 0.7},
                            {{"shelf", shoes}, {"area", print}}));
        // Ends at the z where WhiteBoxLine begins, so the two must move together.
        scene.AddTo(group,
                    Carrier("CarryWorker3", {x + out(1.8), kShoesShelfZ - 0.9}, {x, kDyeZ + 2.2},
                            {{"shelf", shoes}, {"area", dye}, {"spline", whiteLine}}));
        scene.AddTo(group,
                    Carrier("CarryWorker4", {x, kDyeZ - 3.7}, {x + out(1.8), kDyedShelfZ + 0.5},
                            {{"shelf", dyed}, {"area", dye}}));
        scene.AddTo(group,
                    Carrier("CarryWorker5", {x + out(1.8), kDyedShelfZ - 0.9},
                            {x, kDyedShelfZ - 2.0}, {{"shelf", dyed}, {"spline", colorLine}}));
    }
}

}  // namespace scenegen
