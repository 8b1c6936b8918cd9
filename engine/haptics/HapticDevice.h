// The haptic-feedback interface the engine pulses through; one back end is current at a time
// (SDL's haptic API in a window, the null device headless and in tests). The game asks for pulses
// by strength and length and never sees the library behind them.
#pragma once

namespace engine {

class HapticDevice {
public:
    virtual ~HapticDevice() = default;
    virtual const char* Name() const = 0;

    // One pulse of `strength` (0..1, clamped) lasting `milliseconds`; false when nothing could
    // play it (no motor, no device), which is not an error.
    virtual bool Pulse(float strength, int milliseconds) = 0;

    // The device pulses go to; a null device until the app installs another.
    static HapticDevice& Current();
    static void SetCurrent(HapticDevice* device);
};

// Plays nothing: headless runs, tests, and machines without a motor.
class NullHapticDevice final : public HapticDevice {
public:
    const char* Name() const override { return "null"; }
    bool Pulse(float, int) override { return false; }
};

}  // namespace engine
