/*
 * Hands out the current haptic device through a non-owning pointer, with a shared null device
 * while none is set.
 */
#include "engine/haptics/HapticDevice.h"

namespace engine {
namespace {
HapticDevice* g_current = nullptr;
}

HapticDevice& HapticDevice::Current() {
    static NullHapticDevice fallback;
    return g_current ? *g_current : fallback;
}

void HapticDevice::SetCurrent(HapticDevice* device) {
    g_current = device;
}

}  // namespace engine
