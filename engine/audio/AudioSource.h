// Plays a clip from its object on the current audio device. Stopped when disabled or destroyed.
//
// Content type "AudioSource": {"clip": name under assets/Audio, "loop", "volume",
// "group": "music" | "effects", "playOnAwake"}.
#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    AudioGroup group = AudioGroup::Effects;
    bool playOnAwake = false;

    void Play();
    void Stop();
    bool isPlaying() const;
    float volume() const { return volume_; }
    void SetVolume(float volume);

    static void RegisterContentType();

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    float volume_ = 1.0f;
    AudioDevice::VoiceId voice_ = 0;
};

// Marks the object that hears the sounds (the game has one, "ear"); sounds are not placed in
// space, so it only has to exist.
class AudioListener : public Component {};

}  // namespace engine
