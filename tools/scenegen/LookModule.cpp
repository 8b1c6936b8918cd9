// What the player sees the floor with: the camera rig (camera, touch control, the panels' camera
// moves and its "mark" on the ground), the sun, and the looks of the floor slab and the land
// around it.
#include <cmath>

#include "tools/scenegen/ChainLayout.h"
#include "tools/scenegen/SceneModules.h"

namespace scenegen {

namespace {
constexpr double kDegree = 3.14159265358979323846 / 180;
// The camera's tilt below the horizon, its vertical field of view, its zoom limits (heights), its
// height at home and the ground point it looks at then.
constexpr double kPitchDegrees = 50;
constexpr double kFieldOfView = 42;
constexpr double kMinHeight = 14;
constexpr double kMaxHeight = 48;
constexpr double kHomeHeight = 44;
constexpr double kHomeCentreZ = -14.4;
// How far beyond the plantation the bottom edge of the view may go, at any zoom.
constexpr double kMeadowBeyondPlots = 5;

// From the ground point in the middle of the view to the one at its bottom edge, seen from
// `height`.
double CentreToBottom(double height) {
    return height / std::tan(kPitchDegrees * kDegree) -
           height / std::tan((kPitchDegrees + kFieldOfView / 2) * kDegree);
}
// The nearest the centre of the view may come on the plantation side (+z) at `height`.
double NearBound(double height) {
    const double z = chain::kPlantationFarZ + kMeadowBeyondPlots - CentreToBottom(height);
    return std::round(z * 1000) / 1000;  // as Vec writes points
}
}  // namespace

void AddLook(SceneBuilder& scene) {
    using namespace layout;
    // The home view: looking down the lines from the plantation end toward the warehouses, tilted
    // and high enough that on a 9:16 screen the working line lies between the HUD's top bar and
    // its bottom buttons, from the warehouses' counters (below the task card) to the sole
    // machines (above the Orders and speed-up buttons).
    Json rig = Object("CameraRig", 0, kHomeHeight,
                      kHomeCentreZ + kHomeHeight / std::tan(kPitchDegrees * kDegree));
    rig["tag"] = "MainCamera";
    rig["rotation"] = Vec(kPitchDegrees, 180, 0);
    rig["components"] = Json::array(
        {Component("Camera", {{"fieldOfView", kFieldOfView},
                              {"nearClipPlane", 1},
                              {"farClipPlane", 200},
                              {"backgroundColor", Json::array({0.62, 0.8, 0.93, 1})}}),
         // The centre of the view may go from the order car's road out to the
         // plots' outer edges, and toward the plantation as far as shows the meadow
         // beyond it at the bottom of the screen, which from higher up is less far.
         Component("TouchCameraController",
                   {{"boundsMin", Json::array({chain::PlotX(0), chain::kCarRoadZ})},
                    {"boundsMax", Json::array({-chain::PlotX(0), NearBound(kMinHeight)})},
                    {"zoomedOutBoundsMax", Json::array({-chain::PlotX(0), NearBound(kMaxHeight)})},
                    {"minHeight", kMinHeight},
                    {"maxHeight", kMaxHeight},
                    {"fieldOfView", kFieldOfView}}),
         // Taps on the floor reach the machines, plots and truck through it.
         Component("CameraClickEvent"),
         // Panels that frame their subject put the camera back when they close.
         Component("PanelCameraMove")});
    // The ground point in the middle of the view, which focus moves bring over their target.
    Json mark = Object("mark", 0, 0, kHomeHeight / std::sin(kPitchDegrees * kDegree));
    rig["children"] = Json::array({mark});
    scene.AddRoot(rig);

    Json sun = Object("Sun");
    sun["rotation"] = Vec(58, 150, 0);
    sun["components"] =
        Json::array({Component("DirectionalLight", {{"color", Json::array({1.0, 0.96, 0.88})},
                                                    {"ambient", Json::array({0.56, 0.58, 0.68})},
                                                    {"fogColor", Json::array({0.62, 0.8, 0.93})},
                                                    {"fogStart", 70},
                                                    {"fogEnd", 160}})});
    scene.AddRoot(sun);

    Json floor = Object("FloorLook");
    floor["components"] =
        Json::array({Component("MeshModel", {{"model", "FloorBase"}, {"castShadow", false}})});
    scene.AddRoot(floor);

    // The meadow, the truck's road and the loading yard around the floor, so that no view inside
    // the camera's bounds shows the sky through the ground.
    Json land = Object("LandLook");
    land["components"] = Json::array(
        {Component("MeshModel", {{"model", "FloorSurroundings"}, {"castShadow", false}})});
    scene.AddRoot(land);
}

}  // namespace scenegen
