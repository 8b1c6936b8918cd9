// The size of the drawable surface in pixels, set by the app each frame (a window's drawable
// size, or 450 x 800 headless), and the part of it that is safe from notches and rounded
// corners. Cameras and the UI read it.
#pragma once

#include <glm/glm.hpp>

namespace engine {

// Insets from each edge in pixels.
struct SafeArea {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static glm::vec2 size() { return {float(width_), float(height_)}; }
    static void Set(int width, int height) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
    }
    static const SafeArea& safeArea() { return safe_; }
    static void SetSafeArea(const SafeArea& insets) { safe_ = insets; }
    // True when an inset is not zero (a notch or rounded corners take part of the screen).
    static bool HasCutout() {
        return safe_.left != 0 || safe_.top != 0 || safe_.right != 0 || safe_.bottom != 0;
    }
    // How far a panel moves to clear the top cutout: (0, -top inset) in pixels, y up.
    static glm::vec2 CutoutShift() { return {0.0f, -safe_.top}; }
    // Back to 450 x 800 without insets (tests).
    static void Reset() {
        Set(450, 800);
        safe_ = {};
    }

private:
    static inline int width_ = 450;
    static inline int height_ = 800;
    static inline SafeArea safe_{};
};

}  // namespace engine
