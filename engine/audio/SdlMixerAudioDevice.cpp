/*
 * Plays clips on SDL_mixer channels and maps voice ids to the channel each was given. Play loads a
 * file's chunk on first use, finds or frees a channel, drops older voices recorded on it and
 * applies the combined volume. The other calls look up the id first, so one that has been dropped
 * does nothing. Without mixer support, the constructor throws and the remaining methods are empty.
 */
#include "engine/audio/SdlMixerAudioDevice.h"

#ifdef SOLEMILL_HAVE_MIXER
#include <SDL.h>
#include <SDL_mixer.h>

#include <stdexcept>

namespace engine {

constexpr int kChannels = 32;

SdlMixerAudioDevice::SdlMixerAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(std::string("Cannot start SDL audio: ") + SDL_GetError());
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Copied before the shutdown below, which could change SDL's error text.
        const std::string error = Mix_GetError();
        // The destructor does not run when a constructor throws, so the subsystem started above is
        // closed here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("Cannot open the audio output: " + error);
    }
    Mix_AllocateChannels(kChannels);
}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
    // Order matters: channels stop before their chunks are freed, and chunks are freed while the
    // mixer is still open.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerAudioDevice::Apply(const Voice& v) const {
    // Scales to the mixer's 0..128 range and rounds: 0.5 * 0.6 * 128 = 38.4 becomes 38.
    Mix_Volume(v.channel, int(v.volume * GroupVolume(v.group) * MIX_MAX_VOLUME + 0.5f));
}

AudioDevice::VoiceId SdlMixerAudioDevice::Play(const AudioClip& clip, bool loop, float volume,
                                               AudioGroup group) {
    // A reference to the map slot, so the loaded chunk is cached at once; a failed load leaves
    // null there and is tried again next time.
    Mix_Chunk*& chunk = chunks_[clip.file.string()];
    if (!chunk) chunk = Mix_LoadWAV(clip.file.string().c_str());
    if (!chunk) return 0;
    // Channel -1 asks for a free one; a loop count of -1 repeats for ever and 0 plays once.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel is busy: the oldest effect gives way.
        const int oldest = Mix_GroupOldest(-1);
        if (oldest < 0) return 0;
        Mix_HaltChannel(oldest);
        channel = Mix_PlayChannel(oldest, chunk, loop ? -1 : 0);
        if (channel < 0) return 0;
    }
    // A voice that ended or was cut off no longer owns its channel.
    std::erase_if(voices_, [channel](const auto& v) { return v.second.channel == channel; });
    const VoiceId id = next_++;
    voices_[id] = {channel, volume, group};
    // Must follow every start, because a channel keeps the volume its previous voice had.
    Apply(voices_[id]);
    return id;
}

void SdlMixerAudioDevice::Stop(VoiceId voice) {
    const auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    Mix_HaltChannel(it->second.channel);
    voices_.erase(it);
}

// An ended voice keeps its entry until Play reuses the channel and erases it, so an old id never
// reports on a newer sound.
bool SdlMixerAudioDevice::IsPlaying(VoiceId voice) const {
    const auto it = voices_.find(voice);
    return it != voices_.end() && Mix_Playing(it->second.channel) != 0;
}

void SdlMixerAudioDevice::SetVolume(VoiceId voice, float volume) {
    const auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = volume;
    Apply(it->second);
}

void SdlMixerAudioDevice::OnGroupVolume(AudioGroup group) {
    for (const auto& [id, v] : voices_) {
        if (v.group == group) Apply(v);
    }
}

}  // namespace engine

#else

#include <stdexcept>

namespace engine {

// Throwing here means no object of this class exists in such a build; the bodies below only
// complete the interface.
SdlMixerAudioDevice::SdlMixerAudioDevice() {
    throw std::runtime_error("This build has no SDL_mixer");
}
SdlMixerAudioDevice::~SdlMixerAudioDevice() = default;
AudioDevice::VoiceId SdlMixerAudioDevice::Play(const AudioClip&, bool, float, AudioGroup) {
    return 0;
}
void SdlMixerAudioDevice::Stop(VoiceId) {}
bool SdlMixerAudioDevice::IsPlaying(VoiceId) const {
    return false;
}
void SdlMixerAudioDevice::SetVolume(VoiceId, float) {}
void SdlMixerAudioDevice::OnGroupVolume(AudioGroup) {}
void SdlMixerAudioDevice::Apply(const Voice&) const {}

}  // namespace engine

#endif
