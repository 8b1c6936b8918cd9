// The size and pixel density of the screen the game is shown on. Windowed runs take them from
// the window; headless runs keep the defaults, a portrait phone.
#pragma once

namespace engine {

struct DisplayMetrics {
    int width = 450;     // pixels
    int height = 800;    // pixels
    float dpi = 160.0f;  // pixels per inch

    // Diagonal in inches.
    double DiagonalInches() const;

    static const DisplayMetrics& Current();
    static void SetCurrent(const DisplayMetrics& metrics);
    static void Reset();
};

}  // namespace engine
