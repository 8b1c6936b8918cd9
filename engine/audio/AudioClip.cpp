/*
 * Finds sound files in the assets' Audio folder and works out how long each one plays, without
 * keeping any decoded samples. Find turns a name into a path and hands a file it has not met to
 * Load, which picks the WAV or Ogg reader by extension. An unreadable file throws with its path,
 * while a name with no file gives null. Clips returned by Find are shared through a cache; Load on
 * its own makes a new clip per call.
 */
#include "engine/audio/AudioClip.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <cstring>
#include <fstream>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/io/Paths.h"

namespace engine {
namespace {

// Little-endian: bytes 44 AC 00 00 read as 44100. The top byte is widened first, since shifting an
// int by 24 could reach its sign bit.
std::uint32_t Le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

// The length of a RIFF WAVE file from its "fmt " and "data" chunks.
float WavLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        throw std::runtime_error(file.string() + ": not a WAV file");
    }
    std::uint32_t byteRate = 0, dataSize = 0;
    // Chunks start after the 12-byte RIFF header, each with a 4-byte id, a 4-byte size and its
    // body.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = Le32(&bytes[at + 4]);
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && at + 20 <= bytes.size()) {
            // The byte rate sits 8 bytes into the body, so bytes up to at + 20 must exist.
            byteRate = Le32(&bytes[at + 16]);
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            dataSize = size;
        }
        // Bodies are padded to an even length: a size of 5 advances 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    // Also keeps the division below from dividing by zero.
    if (byteRate == 0) throw std::runtime_error(file.string() + ": the WAV file has no format");
    return float(dataSize) / float(byteRate);
}

float OggLength(const std::filesystem::path& file) {
    int error = 0;
    stb_vorbis* v = stb_vorbis_open_filename(file.string().c_str(), &error, nullptr);
    if (!v) throw std::runtime_error(file.string() + ": not an Ogg Vorbis file");
    const float seconds = stb_vorbis_stream_length_in_seconds(v);
    stb_vorbis_close(v);
    return seconds;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) {
        throw std::runtime_error(file.string() + ": no such sound file");
    }
    auto clip = std::make_shared<AudioClip>();
    clip->file = file;
    // Only the exact extension ".wav" takes the WAV path; any other file is opened as Ogg Vorbis.
    clip->length = file.extension() == ".wav" ? WavLength(file) : OggLength(file);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Find(const std::string& name) {
    static std::map<std::filesystem::path, std::shared_ptr<AudioClip>> cache;
    // The order matters: the .ogg file wins when both exist.
    for (const char* ext : {".ogg", ".wav"}) {
        const auto file = Paths::AssetsDir() / "Audio" / (name + ext);
        if (auto it = cache.find(file); it != cache.end()) return it->second;
        // Load runs before the entry is created, so a file that throws leaves no null clip in the
        // cache.
        if (std::filesystem::exists(file)) return cache[file] = Load(file);
    }
    return nullptr;
}

}  // namespace engine
