/*
 * Finds one object's description inside a parsed UI template by following names through nested
 * "children" arrays, then builds scene objects from it on demand. The constructor does the search
 * once and keeps a pointer into a shared cache, so Copy neither reads the file nor walks the path
 * again.
 */
#include "game/ui/TemplateChild.h"

#include <map>
#include <stdexcept>

#include "engine/content/ContentLoader.h"
#include "engine/io/Paths.h"

namespace {

// Parsed template files by path; panels are rebuilt on every open and read theirs only once.
const nlohmann::json& ReadOnce(const std::string& file) {
    // Map entries keep their address when others are added, and none is removed, so the pointers
    // held in description_ stay valid.
    static std::map<std::filesystem::path, nlohmann::json> files;
    const std::filesystem::path path = engine::Paths::AssetsDir() / file;
    auto it = files.find(path);
    if (it == files.end()) it = files.emplace(path, engine::ContentLoader::ReadJson(path)).first;
    return it->second;
}

// The first child with a matching name wins; a child without a name counts as having an empty one.
const nlohmann::json* FindChild(const nlohmann::json& parent, const std::string& name) {
    const auto children = parent.find("children");
    if (children == parent.end() || !children->is_array()) return nullptr;
    for (const nlohmann::json& child : *children) {
        if (child.value("name", std::string()) == name) return &child;
    }
    return nullptr;
}

}  // namespace

TemplateChild::TemplateChild(const std::string& file, const std::string& path)
    : source_(file + ": " + path) {
    const nlohmann::json* at = &ReadOnce(file);
    std::size_t start = 0;
    // For "Root/DataRoot/DataItem" start takes the values 0, 5 and 14. An empty path or a trailing
    // slash is looked up as an empty name.
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string name =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        at = FindChild(*at, name);
        if (!at) {
            throw std::runtime_error(file + ": no object \"" + name + "\" on the path \"" + path +
                                     "\"");
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    description_ = at;
}

engine::SceneObject* TemplateChild::Copy(engine::SceneObject& parent) const {
    ++copies_;
    return engine::ContentLoader::Build(*description_, &parent, source_);
}
