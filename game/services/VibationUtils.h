// Haptic pulses through SDL's haptic API on devices that have a rumble motor; on a machine
// without one (or headless) the calls do nothing.
#pragma once

class VibationUtils {
public:
    static void VibrateLight();
    static void VibrateHeavy();
    // How many pulses were asked for (played or not), for tests and the run summary.
    static int requested();
    // Closes the device, if one was opened.
    static void Shutdown();
};
