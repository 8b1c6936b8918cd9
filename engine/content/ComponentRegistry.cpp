/*
 * Keeps one table from component type name to the functions that create and fill that component.
 * Registration writes the table; a loader later calls Create for each entry and Read once the
 * objects that paths may refer to exist.
 */
#include "engine/content/ComponentRegistry.h"

#include <stdexcept>
#include <unordered_map>

#include "engine/core/Scene.h"

namespace engine {
namespace {

struct Entry {
    std::function<Component*(SceneObject&)> factory;
    std::function<void(Component&, const nlohmann::json&, ContentContext&)> reader;
};

std::unordered_map<std::string, Entry>& Table() {
    // Built on first use, so registration works however early it is called.
    static std::unordered_map<std::string, Entry> table;
    return table;
}

}  // namespace

// An empty path means the root itself. Otherwise the root's own objects are tried before the
// scene's, so a local match hides a scene object with the same path.
SceneObject* ContentContext::Resolve(const std::string& path) const {
    if (path.empty()) return root_;
    if (root_) {
        if (SceneObject* found = root_->Find(path)) return found;
    }
    return scene_ ? scene_->Find(path) : nullptr;
}

void ComponentRegistry::RegisterFactory(const std::string& typeName, Factory factory,
                                        AnyReader reader) {
    // Registering a name again replaces its earlier entry.
    Table()[typeName] = Entry{std::move(factory), std::move(reader)};
}

bool ComponentRegistry::Has(const std::string& typeName) {
    return Table().contains(typeName);
}

Component* ComponentRegistry::Create(const std::string& typeName, SceneObject& object) {
    auto it = Table().find(typeName);
    if (it == Table().end())
        throw std::runtime_error("unknown component type \"" + typeName + "\"");
    return it->second.factory(object);
}

void ComponentRegistry::Read(const std::string& typeName, Component& c,
                             const nlohmann::json& fields, ContentContext& ctx) {
    auto it = Table().find(typeName);
    // Unlike Create, an unknown type is passed over silently here.
    if (it != Table().end() && it->second.reader) it->second.reader(c, fields, ctx);
}

}  // namespace engine
