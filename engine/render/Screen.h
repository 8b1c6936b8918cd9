// The size of the drawable surface in pixels, set by the app each frame (a window's drawable
// size, or 450 x 800 headless). Cameras and the UI read it.
#pragma once

namespace engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void Set(int width, int height) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
    }

private:
    static inline int width_ = 450;
    static inline int height_ = 800;
};

}  // namespace engine
