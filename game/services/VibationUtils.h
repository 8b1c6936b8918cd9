// Haptic pulses for the game: a light and a heavy impact, played on the engine's current haptic
// device (none headless and on machines without a motor, where the calls do nothing).
#pragma once

class VibationUtils {
public:
    static void VibrateLight();
    static void VibrateHeavy();
    // How many pulses were asked for (played or not), for tests and the run summary.
    static int requested();
    // Forgets the count (tests).
    static void Reset();
};
