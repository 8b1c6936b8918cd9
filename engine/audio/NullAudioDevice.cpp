/*
 * Imitates playback with records instead of sound: Play stores a start time and length per voice,
 * and IsPlaying compares them with the unscaled clock.
 */
#include "engine/audio/NullAudioDevice.h"

#include "engine/core/Time.h"

namespace engine {

AudioDevice::VoiceId NullAudioDevice::Play(const AudioClip& clip, bool loop, float volume,
                                           AudioGroup) {
    const VoiceId id = next_++;
    voices_[id] = {Time::unscaledTime(), clip.length, loop, volume};
    ++starts_[clip.file.stem().string()];
    ++totalStarts_;
    return id;
}

bool NullAudioDevice::IsPlaying(VoiceId voice) const {
    const auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    // A 2 second clip started at 10 stops counting as playing at 12. Its record stays until Stop,
    // so VolumeOf still answers for an ended voice.
    return it->second.loop || Time::unscaledTime() - it->second.startedAt < it->second.length;
}

void NullAudioDevice::SetVolume(VoiceId voice, float volume) {
    // Unknown or stopped ids are ignored.
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

float NullAudioDevice::VolumeOf(VoiceId voice) const {
    const auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.volume;
}

int NullAudioDevice::StartsOf(const std::string& stem) const {
    const auto it = starts_.find(stem);
    return it == starts_.end() ? 0 : it->second;
}

}  // namespace engine
