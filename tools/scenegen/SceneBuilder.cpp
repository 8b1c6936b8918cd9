// Builds a scene file as JSON.
#include "tools/scenegen/SceneBuilder.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace scenegen {

namespace {

// Works in thousandths: 1.23456 becomes 1234.56, then 1235, then 1.235. A tiny negative such as
// -0.0004 rounds to minus zero, which compares equal to 0.0 and so is swapped for a plain zero.
double Round(double v) {
    double r = std::round(v * 1000.0) / 1000.0;
    return r == 0.0 ? 0.0 : r;  // no "-0"
}

// An empty array counts as flat, so it is written as [] on one line; anything that is not an array
// gives false.
bool IsFlatList(const Json& j) {
    if (!j.is_array() || j.empty()) return j.is_array();
    for (const Json& e : j) {
        if (e.is_object() || e.is_array()) return false;
    }
    return true;
}

// True for a list such as [[0,0,1],[2,0,1]], which keeps a path's points together on one line. A
// mixed list such as [1,[2]] fails both tests and is spread out.
bool IsPointList(const Json& j) {
    if (!j.is_array() || j.empty()) return false;
    for (const Json& e : j) {
        if (!IsFlatList(e)) return false;
    }
    return true;
}

// The caller has already placed the cursor, so `indent` applies only to the closing bracket and,
// two deeper, to the members.
void WriteValue(std::ostringstream& out, const Json& j, int indent) {
    const std::string pad(static_cast<std::size_t>(indent), ' ');
    const std::string inner(static_cast<std::size_t>(indent + 2), ' ');
    if (j.is_object()) {
        if (j.empty()) {
            out << "{}";
            return;
        }
        out << "{\n";
        bool first = true;
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (!first) out << ",\n";
            first = false;
            // Dumping the key as a JSON string adds its quotes and escapes.
            out << inner << Json(it.key()).dump() << ": ";
            WriteValue(out, it.value(), indent + 2);
        }
        out << "\n" << pad << "}";
    } else if (IsFlatList(j) || IsPointList(j)) {
        out << j.dump();
    } else if (j.is_array()) {
        out << "[\n";
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (i) out << ",\n";
            out << inner;
            WriteValue(out, j[i], indent + 2);
        }
        out << "\n" << pad << "]";
    } else {
        out << j.dump();
    }
}

}  // namespace

Json Vec(double x, double y, double z) {
    return Json::array({Round(x), Round(y), Round(z)});
}

Json Object(const std::string& name) {
    Json o;
    o["name"] = name;
    return o;
}

Json Object(const std::string& name, double x, double y, double z) {
    Json o = Object(name);
    o["position"] = Vec(x, y, z);
    return o;
}

Json Instance(const std::string& templateName, const std::string& name, double x, double y,
              double z) {
    Json o;
    o["template"] = templateName;
    o["name"] = name;
    o["position"] = Vec(x, y, z);
    return o;
}

// Fields are copied after "type" in their own order; a field itself called "type" would replace
// the value set here.
Json Component(const std::string& type, Json fields) {
    Json c;
    c["type"] = type;
    for (auto it = fields.begin(); it != fields.end(); ++it) c[it.key()] = it.value();
    return c;
}

SceneBuilder::SceneBuilder(std::string worldRoot, std::string worldComponent)
    : worldRoot_(std::move(worldRoot)) {
    world_ = Object(worldRoot_);
    world_["components"] = Json::array({Component(worldComponent)});
    world_["children"] = Json::array();
}

// The reference points into the array's storage, so adding another root can invalidate it.
Json& SceneBuilder::AddRoot(Json object) {
    roots_.push_back(std::move(object));
    return roots_.back();
}

Json& SceneBuilder::World() {
    return world_;
}

// Searches only the added roots, so the world root is not found here; the first match wins.
Json& SceneBuilder::Root(const std::string& name) {
    for (Json& root : roots_) {
        if (root.value("name", std::string()) == name) return root;
    }
    throw std::invalid_argument("no root object \"" + name + "\"");
}

// Walks down one name at a time: "TreeWorker/SpiralWorkers" splits at index 10, then the search
// resumes at 11. The result can dangle once a sibling is added to the same parent.
Json& SceneBuilder::Group(const std::string& path) {
    Json* node = &world_;
    std::size_t start = 0;
    // `<=` lets an empty path or a trailing slash reach the empty-name check and throw; groups
    // made before that point remain.
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string name =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (name.empty()) throw std::invalid_argument("empty group name in \"" + path + "\"");
        // Objects made by Instance start without children, and a path may lead through one.
        if (!node->contains("children")) (*node)["children"] = Json::array();
        Json& children = (*node)["children"];
        Json* found = nullptr;
        for (Json& child : children) {
            if (child.value("name", std::string()) == name) found = &child;
        }
        if (!found) {
            Json group = Object(name);
            group["children"] = Json::array();
            children.push_back(std::move(group));
            found = &children.back();
        }
        node = found;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return *node;
}

Json& SceneBuilder::AddTo(const std::string& path, Json child) {
    Json& group = Group(path);
    // If the group has no "children" yet, indexing creates a null that push_back turns into an
    // array.
    group["children"].push_back(std::move(child));
    return group["children"].back();
}

std::string SceneBuilder::PathOf(const std::string& group, const std::string& child) const {
    return worldRoot_ + "/" + group + "/" + child;
}

// Works on copies, leaving the builder unchanged, and puts the world root last however the calls
// were ordered.
Json SceneBuilder::Scene() const {
    Json scene;
    Json objects = roots_;
    objects.push_back(world_);
    scene["objects"] = std::move(objects);
    return scene;
}

// main's --check compares this text exactly, so any layout change makes previously written files
// fail until regenerated.
std::string SceneBuilder::Write(const Json& scene) {
    std::ostringstream out;
    WriteValue(out, scene, 0);
    out << "\n";
    return out.str();
}

}  // namespace scenegen
