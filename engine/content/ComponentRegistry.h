// Maps component type names used in scene and template files to factories that read fields.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/SceneObject.h"

namespace engine {

// What a field reader may ask while a scene or template is being built.
class ContentContext {
public:
    ContentContext(std::string source, SceneObject* root, Scene* scene)
        : source_(std::move(source)), root_(root), scene_(scene) {}

    // The file being read, for error texts.
    const std::string& source() const { return source_; }
    // An object of the content being built by path: relative to the template root, or for a
    // scene "Root/Child/..." from its root objects. Null if there is none.
    SceneObject* Resolve(const std::string& path) const;
    // The T on the object that fields[key] names (a path as Resolve takes it); null when the
    // field is absent. Throws std::runtime_error naming the file, the field and the path when
    // no such object has a T (`kind` names T in the message).
    template <class T>
    T* FieldComponent(const nlohmann::json& fields, const char* key, const char* kind) const {
        if (!fields.contains(key)) return nullptr;
        const std::string path = fields.at(key).get<std::string>();
        SceneObject* object = Resolve(path);
        T* found = object ? object->GetComponent<T>() : nullptr;
        if (!found) {
            throw std::runtime_error(source_ + ": " + key + " \"" + path + "\" has no " + kind);
        }
        return found;
    }

    void SetRoot(SceneObject* root) { root_ = root; }

private:
    std::string source_;
    SceneObject* root_;
    Scene* scene_;
};

class ComponentRegistry {
public:
    template <class T>
    using Reader = std::function<void(T&, const nlohmann::json& fields, ContentContext&)>;

    // Registers `typeName`; the reader (optional) fills the new component from its fields. Field
    // readers run after every object of the file exists, so object paths resolve.
    template <class T>
    static void Register(const std::string& typeName, Reader<T> read = {}) {
        RegisterFactory(
            typeName, [](SceneObject& object) -> Component* { return object.AddComponent<T>(); },
            [read](Component& c, const nlohmann::json& f, ContentContext& ctx) {
                if (read) read(static_cast<T&>(c), f, ctx);
            });
    }

    static bool Has(const std::string& typeName);
    // Adds the component; the returned reader call is run by the loader once all objects exist.
    static Component* Create(const std::string& typeName, SceneObject& object);
    static void Read(const std::string& typeName, Component& c, const nlohmann::json& fields,
                     ContentContext& ctx);

private:
    using Factory = std::function<Component*(SceneObject&)>;
    using AnyReader = std::function<void(Component&, const nlohmann::json&, ContentContext&)>;
    static void RegisterFactory(const std::string& typeName, Factory factory, AnyReader reader);
};

}  // namespace engine
