#include "game/services/VibationUtils.h"

#include "engine/input/Haptics.h"

namespace {

int& Requested() {
    static int requested = 0;
    return requested;
}

void Pulse(float strength, unsigned ms) {
    ++Requested();
    engine::Haptics::Rumble(strength, ms);
}

}  // namespace

void VibationUtils::VibrateLight() {
    Pulse(0.35f, 20);
}

void VibationUtils::VibrateHeavy() {
    Pulse(1.0f, 60);
}

int VibationUtils::requested() {
    return Requested();
}

void VibationUtils::Shutdown() {
    engine::Haptics::Shutdown();
    Requested() = 0;
}
