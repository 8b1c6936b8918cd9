/*
 * Answers whether the window has a top inset and shifts panels down by it. The inset check comes
 * first, so a screen without one leaves positions untouched.
 */
#include "game/services/DeviceStatic.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"

const std::vector<std::string> DeviceStatic::normalDevices{
    "iphone1,1",  "iphone1,2",  "iphone2,1",  "iphone3,1",  "iphone3,3", "iphone4,1", "iphone5,1",
    "iphone5,2",  "iphone5,3",  "iphone5,4",  "iphone6,1",  "iphone6,2", "iphone7,1", "iphone7,2",
    "iphone8,1",  "iphone8,2",  "iphone8,4",  "iphone9,1",  "iphone9,2", "iphone9,3", "iphone9,4",
    "iphone10,1", "iphone10,2", "iphone10,4", "iphone10,5", "ipad"};

bool DeviceStatic::IsIOSShapedScreen() {
    return engine::Screen::safeArea().top > 0;
}

glm::vec3 DeviceStatic::GetIOSShapedScreenPos(engine::SceneObject*) {
    if (!IsIOSShapedScreen()) return glm::vec3(0);
    return {engine::Screen::CutoutShift(), 0.0f};
}

// The shift is added to the panel's current position, so a second call moves it down again; call
// it once per placement.
void DeviceStatic::HandlerIOSShapedScreen(engine::SceneObject* panel) {
    if (!panel || !IsIOSShapedScreen()) return;
    panel->transform().localPosition += GetIOSShapedScreenPos(panel);
}
