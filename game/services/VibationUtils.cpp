/*
 * Sends two fixed pulse shapes to the current haptic device through one helper, which counts the
 * request first, whatever the device then does.
 */
#include "game/services/VibationUtils.h"

#include "engine/haptics/HapticDevice.h"

namespace {

int g_requested = 0;

void Pulse(float strength, int milliseconds) {
    ++g_requested;
    engine::HapticDevice::Current().Pulse(strength, milliseconds);
}

}  // namespace

void VibationUtils::VibrateLight() {
    Pulse(0.35f, 20);
}

void VibationUtils::VibrateHeavy() {
    Pulse(1.0f, 60);
}

int VibationUtils::requested() {
    return g_requested;
}

void VibationUtils::Reset() {
    g_requested = 0;
}
