// Typed packaged resources and how each type is read from its file.
//
// A kind of resource names the file extensions it may have; AssetManager tries them in order
// after the path built from the asset kind and name. Other layers add their own resource types
// by specialising ResourceReader (audio clips, images).
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {
class SceneObject;
}

namespace Kestrel {

// A text file of the packaged assets (localisation tables, data files).
struct TextAsset {
    std::filesystem::path file;
    std::string text;
};

// A template (prefab) described in JSON; each Instantiate makes a new copy.
struct TemplateAsset {
    std::filesystem::path file;
    nlohmann::json description;

    engine::SceneObject* Instantiate(engine::SceneObject* parent = nullptr) const;
};

// ResourceReader<T>::extensions lists the file endings tried in order; Read builds the
// resource from an existing file and throws std::runtime_error naming the file when it is
// broken.
template <class T>
struct ResourceReader;

template <>
struct ResourceReader<TextAsset> {
    static constexpr std::array<std::string_view, 4> extensions{".txt", ".json", ".bytes", ""};
    static std::shared_ptr<TextAsset> Read(const std::filesystem::path& file);
};

template <>
struct ResourceReader<TemplateAsset> {
    static constexpr std::array<std::string_view, 1> extensions{".json"};
    static std::shared_ptr<TemplateAsset> Read(const std::filesystem::path& file);
};

// Sound clips (engine::AudioClip), Ogg Vorbis first.
template <>
struct ResourceReader<engine::AudioClip> {
    static constexpr std::array<std::string_view, 2> extensions{".ogg", ".wav"};
    static std::shared_ptr<engine::AudioClip> Read(const std::filesystem::path& file) {
        return engine::AudioClip::Load(file);
    }
};

}  // namespace Kestrel
