// Builds scene objects from JSON scene and template files under the packaged assets.
//
// An object is {"name", "active", "layer" (name or index), "tag", "position", "rotation" (Euler
// degrees), "scale", "components": [{"type": "...", fields...}], "children": [...]}; an object
// may instead name a "template" to instantiate, overriding name and placement. An instance may
// also change what its template made: its "components" are read over the template's component
// of the same type (or added when there is none), its "children" are added, and each entry of
// "overrides": [{"path": "Child/Path", placement, "active", "components", "children"}] does the
// same to one object inside it. Object paths in a template's fields resolve from the template
// instance first, then from the scene's roots. A scene file is {"objects": [...]}; a template
// file is one object.
#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/SceneObject.h"

namespace engine {

class ContentLoader {
public:
    // The folder of the packaged assets that holds the object templates.
    static constexpr const char* kTemplateFolder = "Templates";

    // Instantiates assets/Templates/<name>.json (parsed once and cached) under `parent`.
    static SceneObject* Instantiate(const std::string& templateName, SceneObject* parent = nullptr);
    // Instantiates a template file by path relative to the packaged assets ("UI/loadingpanel").
    static SceneObject* InstantiateFile(const std::string& relativePath,
                                        SceneObject* parent = nullptr);
    // Builds one object (and its children) from its description. Lifecycle calls run once the
    // whole object is built and its fields are read.
    static SceneObject* Build(const nlohmann::json& description, SceneObject* parent,
                              const std::string& source);

    // Builds the objects of a parsed scene file into `scene`.
    static void BuildScene(const nlohmann::json& sceneFile, Scene& scene,
                           const std::string& source);

    // Reads and parses a JSON file of the packaged assets; errors name the file and the cause.
    static nlohmann::json ReadJson(const std::filesystem::path& file);
    static std::filesystem::path ScenePath(const std::string& sceneName);
    static bool SceneExists(const std::string& sceneName);

    static void ClearCache();
};

}  // namespace engine
