// Audio back end on SDL2_mixer. Implements: clips decoded once per file into mixer chunks,
// voices on the mixer's channels (32, the oldest effect gives way when all are busy), looping
// music, voice and group volumes. Throws std::runtime_error with SDL's message when no audio
// output can be opened; the app then plays through the null device.
#pragma once

#include <map>
#include <string>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerAudioDevice : public AudioDevice {
public:
    SdlMixerAudioDevice();
    ~SdlMixerAudioDevice() override;
    const char* Name() const override { return "sdl_mixer"; }
    VoiceId Play(const AudioClip& clip, bool loop, float volume, AudioGroup group) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;

protected:
    void OnGroupVolume(AudioGroup group) override;

private:
    struct Voice {
        int channel;
        float volume;
        AudioGroup group;
    };
    void Apply(const Voice& v) const;

    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
};

}  // namespace engine
