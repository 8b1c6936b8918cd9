// Audio back end for headless runs and tests. Implements: voices that play for their clip's
// length in unscaled time (looping ones until stopped), volumes, and a count of starts per file;
// makes no sound.
#pragma once

#include <map>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

class NullAudioDevice : public AudioDevice {
public:
    const char* Name() const override { return "null"; }
    VoiceId Play(const AudioClip& clip, bool loop, float volume, AudioGroup group) override;
    void Stop(VoiceId voice) override { voices_.erase(voice); }
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;

    float VolumeOf(VoiceId voice) const;
    // How often a clip of that file stem ("coin") was started.
    int StartsOf(const std::string& stem) const;
    int totalStarts() const { return totalStarts_; }

private:
    struct Voice {
        double startedAt;
        float length;
        bool loop;
        float volume;
    };
    std::map<VoiceId, Voice> voices_;
    std::map<std::string, int> starts_;
    VoiceId next_ = 1;
    int totalStarts_ = 0;
};

}  // namespace engine
