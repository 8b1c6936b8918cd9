// Readers of the typed packaged resources.
#include "Framework/Asset/Resources.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/content/ContentLoader.h"

namespace Kestrel {

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are, without line-end translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot be opened");
    std::ostringstream out;
    // An empty file sets the fail bit on out, but str() still returns an empty string, so it is
    // not treated as an error.
    out << in.rdbuf();
    return out.str();
}

}  // namespace

engine::SceneObject* TemplateAsset::Instantiate(engine::SceneObject* parent) const {
    return engine::ContentLoader::Build(description, parent, file.string());
}

std::shared_ptr<TextAsset> ResourceReader<TextAsset>::Read(const std::filesystem::path& file) {
    return std::make_shared<TextAsset>(TextAsset{file, ReadAll(file)});
}

std::shared_ptr<TemplateAsset> ResourceReader<TemplateAsset>::Read(
    const std::filesystem::path& file) {
    // With exceptions off, bad JSON gives a discarded value, so the error thrown below can name
    // the file. Valid JSON such as [1] is refused too, because a template must be an object.
    auto description = nlohmann::json::parse(ReadAll(file), nullptr, false);
    if (description.is_discarded() || !description.is_object()) {
        throw std::runtime_error(file.string() + ": not a JSON object describing a template");
    }
    return std::make_shared<TemplateAsset>(TemplateAsset{file, std::move(description)});
}

}  // namespace Kestrel
