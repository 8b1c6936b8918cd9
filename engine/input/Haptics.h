// Rumble pulses on the first rumble-capable haptic device, through SDL's haptic API. Without such
// a device (a desktop, a headless run, CI) every call does nothing.
#pragma once

namespace engine {

class Haptics {
public:
    // Plays one pulse of strength 0..1 for the given milliseconds; opens the device on first use.
    static void Rumble(float strength, unsigned milliseconds);
    // Closes the device, if one was opened; the next pulse looks for one again.
    static void Shutdown();
};

}  // namespace engine
