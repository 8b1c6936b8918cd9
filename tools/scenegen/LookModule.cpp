// What the player sees the floor with: the camera rig (camera, touch control and its "mark" on
// the ground), the sun, and the looks of the floor slab and the land around it.
#include "tools/scenegen/FloorLayout.h"
#include "tools/scenegen/SceneModules.h"

namespace scenegen {

void AddLook(SceneBuilder& scene) {
    using namespace layout;
    // Looking down the lines from the plantation end toward the warehouses, tilted so that the
    // whole floor fits a portrait screen.
    Json rig = Object("CameraRig", 0, 32, 14);
    rig["tag"] = "MainCamera";
    rig["rotation"] = Vec(50, 180, 0);
    rig["components"] =
        Json::array({Component("Camera", {{"fieldOfView", 42},
                                          {"nearClipPlane", 1},
                                          {"farClipPlane", 200},
                                          {"backgroundColor", Json::array({0.62, 0.8, 0.93, 1})}}),
                     Component("TouchCameraController",
                               {{"boundsMin", Json::array({-kFloorHalfWidth, kFloorFarZ})},
                                {"boundsMax", Json::array({kFloorHalfWidth, kFloorNearZ + 8})},
                                {"minHeight", 14},
                                {"maxHeight", 48},
                                {"fieldOfView", 42}}),
                     // Taps on the floor reach the machines, plots and truck through it.
                     Component("CameraClickEvent")});
    // The ground point in the middle of the view, which focus moves bring over their target.
    Json mark = Object("mark", 0, 0, 41.77);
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
