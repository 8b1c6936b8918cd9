// A sound file of the packaged assets (Ogg Vorbis or WAV) and its length; back ends decode it.
#pragma once

#include <filesystem>
#include <memory>

namespace engine {

struct AudioClip {
    std::filesystem::path file;
    float length = 0;  // seconds

    // Reads the length from the file; throws std::runtime_error naming a file that is missing
    // or not an Ogg Vorbis or WAV sound.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);
    // assets/Audio/<name>.ogg or .wav, read once and shared; null when neither exists.
    static std::shared_ptr<AudioClip> Find(const std::string& name);
};

}  // namespace engine
