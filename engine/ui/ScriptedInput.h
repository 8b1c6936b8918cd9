// Plays a script of timed player actions through the pointer stream (and the keyboard), as a
// finger would: headless runs and tests drive the game with it. InputRecorder writes the same
// format from a window.
//
// One action per line, at a time in game seconds since the start of the run, times never going
// back; blank lines and lines starting with '#' are skipped:
//   screen W H                      coordinates below are pixels of a W x H screen (default:
//                                   the current one); they are scaled to the screen in use
//   T tap PATH                      tap the centre of the UI element at PATH ("UI/UIRoot/..."
//                                   or a path below "UIRoot", e.g. "MainPanel/BottomRoot/Order")
//   T tap-screen X Y                tap a screen point (pixels, origin top left)
//   T tap-floor X Z                 tap the floor point (X, 0, Z) as the touch camera sees it
//   T hold PATH SECONDS             press the UI element and release it SECONDS real seconds later
//   T hold-screen X Y SECONDS       the same at a screen point
//   T drag X0 Y0 X1 Y1 SECONDS      press at (X0, Y0), move in a straight line to (X1, Y1) over
//                                   SECONDS real seconds, release
//   T key NAME                      press and release a key: Space Escape Return Left Right Up Down
//   P
// A tap presses in one frame and releases in the next.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Keyboard.h"

namespace engine {

struct InputAction {
    enum class Kind { Tap, TapScreen, TapFloor, Hold, HoldScreen, Drag, Key };
    Kind kind;
    double time = 0;  // game seconds
    int line = 0;
    std::string path;
    glm::vec2 a{0.0f}, b{0.0f};  // points, or the floor's (x, z) in `a`
    float seconds = 0;           // real seconds of a hold or drag
    Key key = Key::Space;
    glm::vec2 screen{0.0f};  // the script's screen size; zero: the current one
};

// Parses a script; throws std::runtime_error naming `source`, the line and the problem.
std::vector<InputAction> ParseInputScript(const std::string& text, const std::string& source);
std::vector<InputAction> ReadInputScript(const std::filesystem::path& file);
std::optional<Key> KeyFromName(const std::string& name);
const char* KeyName(Key key);

class ScriptedInput {
public:
    // Where a floor point shows on screen; the default asks the scene's TouchCameraController
    // (through the Camera on its object, when there is one).
    using FloorProjector = std::function<std::optional<glm::vec2>(const glm::vec3&)>;

    // Starts playing: one step in FramePhase::Input of every frame. A failed action (a path
    // that names nothing) records an application failure naming the script's line.
    static void Play(std::vector<InputAction> actions, std::string source);
    static void Stop();
    static bool finished();
    // Actions carried out so far.
    static int played();
    static void SetFloorProjector(FloorProjector projector);
    // The screen point of the UI element at `path`, if it exists and is active.
    static std::optional<glm::vec2> UiPoint(const std::string& path);
};

}  // namespace engine
