// The sound interface the engine plays through; one back end is current at a time (SDL_mixer in
// a window, the null device headless and in tests). Voices are playing sounds by id; each belongs
// to a volume group whose volume multiplies the voice's own.
#pragma once

#include <array>
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class AudioGroup : std::uint8_t { Music = 0, Effects = 1 };

class AudioDevice {
public:
    using VoiceId = std::uint64_t;  // 0 is "none"

    virtual ~AudioDevice() = default;
    virtual const char* Name() const = 0;

    // Starts `clip` (looping for ever with `loop`) at `volume` (0..1); 0 when it cannot play.
    virtual VoiceId Play(const AudioClip& clip, bool loop, float volume, AudioGroup group) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;

    void SetGroupVolume(AudioGroup group, float volume);
    float GroupVolume(AudioGroup group) const { return groups_[std::size_t(group)]; }

    // The device sounds play on; a null device until the app installs another.
    static AudioDevice& Current();
    static void SetCurrent(AudioDevice* device);

protected:
    // Called after a group's volume changed, so playing voices follow it.
    virtual void OnGroupVolume(AudioGroup group) {}

private:
    std::array<float, 2> groups_{1.0f, 1.0f};
};

}  // namespace engine
