// Haptic pulses through SDL's haptic API, on the first device with a rumble motor. Implements
// HapticDevice::Pulse; the device is opened on the first pulse, so a machine without one (a
// desktop, CI) pays nothing until something asks, and then only once.
#pragma once

#include <SDL2/SDL_haptic.h>

#include "engine/haptics/HapticDevice.h"

namespace engine {

class SdlHapticDevice final : public HapticDevice {
public:
    SdlHapticDevice() = default;
    ~SdlHapticDevice() override;
    SdlHapticDevice(const SdlHapticDevice&) = delete;
    SdlHapticDevice& operator=(const SdlHapticDevice&) = delete;

    const char* Name() const override { return "sdl"; }
    bool Pulse(float strength, int milliseconds) override;

private:
    SDL_Haptic* Open();

    SDL_Haptic* haptic_ = nullptr;
    bool tried_ = false;
    bool subsystem_ = false;
};

}  // namespace engine
