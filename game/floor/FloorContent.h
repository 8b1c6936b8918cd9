// Field readers shared by the floor's content types.
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/economy/ResourcesType.h"

namespace FloorContent {

// A goods kind by name ("Sole") or number; absent keeps `fallback`. Anything else throws naming
// the file and the value.
ResourcesType ReadKind(const nlohmann::json& fields, const char* key, ResourcesType fallback,
                       const engine::ContentContext& ctx);

// The component T on the object at the path in `key`; absent keeps `fallback`. A path that names
// no object, or an object without a T, throws naming the path.
template <class T>
T* ReadRef(const nlohmann::json& fields, const char* key, T* fallback,
           const engine::ContentContext& ctx, const char* typeName) {
    auto it = fields.find(key);
    if (it == fields.end()) return fallback;
    const std::string path = it->get<std::string>();
    engine::SceneObject* object = ctx.Resolve(path);
    if (!object) throw std::runtime_error(std::string(key) + ": no object at \"" + path + "\"");
    T* component = object->GetComponent<T>();
    if (!component) {
        throw std::runtime_error(std::string(key) + ": \"" + path + "\" has no " + typeName);
    }
    return component;
}

// A list of paths in `key`, each read as ReadRef does, replacing `out`; absent keeps `out`.
template <class T>
void ReadRefList(const nlohmann::json& fields, const char* key, std::vector<engine::Ref<T>>& out,
                 const engine::ContentContext& ctx, const char* typeName) {
    auto it = fields.find(key);
    if (it == fields.end()) return;
    out.clear();
    for (const auto& path : *it) {
        const nlohmann::json one = {{key, path}};
        out.emplace_back(ReadRef<T>(one, key, nullptr, ctx, typeName));
    }
}

}  // namespace FloorContent
