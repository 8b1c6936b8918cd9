// Device answers: whether the screen has a notch (a cutout at the top), where a panel goes to
// clear it, and the device model lists kept for telling notched phones apart.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

class DeviceStatic {
public:
    static constexpr const char* IPHONE = "iphone";
    static constexpr const char* IPAD = "ipad";
    static constexpr int IOS_SHAPED_SCREEN_DOWN_PIX = 100;
    static constexpr int IOS_SHAPED_SCREEN_UP_PIX = 0;
    // Models without a notch.
    static const std::vector<std::string> normalDevices;

    // True when the window reports a safe area with a top inset (a notch or a camera cutout).
    static bool IsIOSShapedScreen();
    // Moves the panel down by the top inset when there is one.
    static void HandlerIOSShapedScreen(engine::SceneObject* panel);
    // The local position that clears the cutout: (0, -top inset, 0); zero without one.
    static glm::vec3 GetIOSShapedScreenPos(engine::SceneObject* panel);
};
