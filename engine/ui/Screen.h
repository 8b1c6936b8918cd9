// The size of the screen the UI lays out on and the part of it that is safe from notches.
#pragma once

#include <glm/glm.hpp>

namespace engine {

// Pixels, origin top left. The window (or the headless run) reports the size every frame.
struct SafeArea {
    float left = 0, top = 0, right = 0, bottom = 0;  // insets from each edge
};

class Screen {
public:
    static int width();
    static int height();
    static glm::vec2 size() { return {float(width()), float(height())}; }
    // Sets the screen size; the safe-area insets are kept.
    static void SetSize(int width, int height);
    static const SafeArea& safeArea();
    static void SetSafeArea(const SafeArea& insets);
    // True when an inset is not zero (a notch or rounded corners take part of the screen).
    static bool HasCutout();
    // How far a panel moves to clear the top cutout: (0, -top inset) in pixels, y up.
    static glm::vec2 CutoutShift() { return {0.0f, -safeArea().top}; }
    // Back to 450 x 800 without insets.
    static void Reset();
};

}  // namespace engine
