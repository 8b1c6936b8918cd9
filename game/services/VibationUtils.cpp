#include "game/services/VibationUtils.h"

#include <SDL.h>

namespace {

struct State {
    SDL_Haptic* haptic = nullptr;
    bool tried = false;
    int requested = 0;
};
State& S() {
    static State s;
    return s;
}

// Opens the first rumble-capable device once; null when there is none or SDL's haptic
// subsystem cannot start (no device on a desktop or in CI).
SDL_Haptic* Device() {
    State& s = S();
    if (s.tried) return s.haptic;
    s.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        if (!h) continue;
        if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
            s.haptic = h;
            break;
        }
        SDL_HapticClose(h);
    }
    return s.haptic;
}

void Pulse(float strength, Uint32 ms) {
    ++S().requested;
    if (SDL_Haptic* h = Device()) SDL_HapticRumblePlay(h, strength, ms);
}

}  // namespace

void VibationUtils::VibrateLight() {
    Pulse(0.35f, 20);
}

void VibationUtils::VibrateHeavy() {
    Pulse(1.0f, 60);
}

int VibationUtils::requested() {
    return S().requested;
}

void VibationUtils::Shutdown() {
    State& s = S();
    if (s.haptic) SDL_HapticClose(s.haptic);
    s = State{};
}
