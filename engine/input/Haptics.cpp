#include "engine/input/Haptics.h"

#include <SDL.h>

namespace engine {
namespace {

struct State {
    SDL_Haptic* haptic = nullptr;
    bool tried = false;
};
State& S() {
    static State s;
    return s;
}

// Opens the first rumble-capable device once; null when there is none or SDL's haptic
// subsystem cannot start.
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

}  // namespace

void Haptics::Rumble(float strength, unsigned milliseconds) {
    if (SDL_Haptic* h = Device()) SDL_HapticRumblePlay(h, strength, milliseconds);
}

void Haptics::Shutdown() {
    State& s = S();
    if (s.haptic) SDL_HapticClose(s.haptic);
    s = State{};
}

}  // namespace engine
