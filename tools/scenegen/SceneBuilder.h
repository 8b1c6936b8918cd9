// Builds a scene file as JSON: root objects, the world root and its named groups, and the
// writer that lays it out for review (objects one member a line, number lists on one line).
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace scenegen {

using Json = nlohmann::ordered_json;

// A point or a size, written rounded to millimetres so the file reads the same everywhere.
Json Vec(double x, double y, double z);

// {"name"} with an optional position.
Json Object(const std::string& name);
Json Object(const std::string& name, double x, double y, double z);
// {"template", "name", "position"}.
Json Instance(const std::string& templateName, const std::string& name, double x, double y,
              double z);
// {"type", fields...}.
Json Component(const std::string& type, Json fields = Json::object());

class SceneBuilder {
public:
    explicit SceneBuilder(std::string worldRoot, std::string worldComponent);

    // Appends a root object of the scene (before the world root when added first).
    Json& AddRoot(Json object);
    // The world root object.
    Json& World();
    // The root object named `name`; throws std::invalid_argument when there is none.
    Json& Root(const std::string& name);
    // The object at `path` under the world root ("Shelfs", "TreeWorker/SpiralWorkers"), made
    // empty on first use; groups keep the order they were first asked for.
    Json& Group(const std::string& path);
    // Appends `child` to the group at `path` and returns it.
    Json& AddTo(const std::string& path, Json child);
    // The scene path of a child of a group ("World2/Shelfs/Shelf1").
    std::string PathOf(const std::string& group, const std::string& child) const;

    // The scene file: {"objects": [roots..., world root]}.
    Json Scene() const;
    // The file text: two-space indentation, lists of numbers and strings on one line.
    static std::string Write(const Json& scene);

private:
    std::string worldRoot_;
    Json roots_ = Json::array();
    Json world_;
};

}  // namespace scenegen
