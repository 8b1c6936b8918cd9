/*
 * Holds the group volumes and the pointer to the device sounds play on, with a silent null device
 * standing in while none is set.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>

#include "engine/audio/NullAudioDevice.h"

namespace engine {
namespace {
AudioDevice* g_current = nullptr;
}

void AudioDevice::SetGroupVolume(AudioGroup group, float volume) {
    groups_[std::size_t(group)] = std::clamp(volume, 0.0f, 1.0f);
    OnGroupVolume(group);
}

AudioDevice& AudioDevice::Current() {
    static NullAudioDevice fallback;
    return g_current ? *g_current : fallback;
}

// Not owned: replace or clear it before destroying the device.
void AudioDevice::SetCurrent(AudioDevice* device) {
    g_current = device;
}

}  // namespace engine
