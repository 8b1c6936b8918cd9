/*
 * Plays one clip at a time on the current audio device and remembers the voice id it got back.
 * Play, Stop and isPlaying all turn on that id, where 0 means there is nothing to stop or ask
 * about. The registered reader fills the settings from JSON, and OnEnable then starts the clip if
 * playOnAwake is set.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/ComponentRegistry.h"

namespace engine {

void AudioSource::Play() {
    // Ends the previous voice first; otherwise its id would be overwritten and a looping sound
    // could no longer be stopped from here.
    Stop();
    if (!clip) return;
    // The device may return 0 when it cannot play, which leaves the source in its stopped state.
    voice_ = AudioDevice::Current().Play(*clip, loop, volume_, group);
}

void AudioSource::Stop() {
    if (voice_ != 0) AudioDevice::Current().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    return voice_ != 0 && AudioDevice::Current().IsPlaying(voice_);
}

// The volume is kept even with no voice, so the next Play starts with it.
void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_ != 0) AudioDevice::Current().SetVolume(voice_, volume_);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::RegisterContentType() {
    using nlohmann::json;
    ComponentRegistry::Register<AudioSource>(
        "AudioSource", [](AudioSource& s, const json& f, ContentContext& ctx) {
            if (const auto it = f.find("clip"); it != f.end()) {
                const std::string name = it->get<std::string>();
                s.clip = AudioClip::Find(name);
                if (!s.clip) {
                    throw std::runtime_error(ctx.source() + ": no sound \"" + name +
                                             "\" under assets/Audio");
                }
            }
            s.loop = f.value("loop", s.loop);
            // Absent fields keep the component's present value, and the volume goes through
            // SetVolume to be clamped.
            s.SetVolume(f.value("volume", s.volume()));
            const std::string group = f.value("group", std::string("effects"));
            if (group == "music")
                s.group = AudioGroup::Music;
            else if (group == "effects")
                s.group = AudioGroup::Effects;
            else
                throw std::runtime_error(ctx.source() + ": AudioSource group \"" + group +
                                         "\" is not music or effects");
            s.playOnAwake = f.value("playOnAwake", s.playOnAwake);
        });
    ComponentRegistry::Register<AudioListener>("AudioListener");
}

}  // namespace engine
