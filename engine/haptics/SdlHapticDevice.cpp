/*
 * Opens a rumble device on the first pulse, keeps it for later ones and closes it on destruction.
 */
#include "engine/haptics/SdlHapticDevice.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace engine {

SdlHapticDevice::~SdlHapticDevice() {
    if (haptic_) SDL_HapticClose(haptic_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

SDL_Haptic* SdlHapticDevice::Open() {
    if (tried_) return haptic_;
    // Set before the attempt, so a failure is remembered and not retried on every pulse.
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    subsystem_ = true;
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        if (!h) continue;
        if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
            haptic_ = h;
            break;
        }
        SDL_HapticClose(h);
    }
    return haptic_;
}

bool SdlHapticDevice::Pulse(float strength, int milliseconds) {
    SDL_Haptic* h = Open();
    if (!h) return false;
    // A negative length would wrap in the unsigned cast, -1 becoming 4294967295 ms, so it is
    // raised to 0 first.
    return SDL_HapticRumblePlay(h, std::clamp(strength, 0.0f, 1.0f),
                                static_cast<Uint32>(std::max(milliseconds, 0))) == 0;
}

}  // namespace engine
