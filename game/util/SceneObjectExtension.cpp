// Scene-graph shortcuts.
#include "game/util/SceneObjectExtension.h"

#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/util/ToolManager.h"

namespace {

// Finds ground heights, tests points against polygons on the x-z plane and offers small edits to
// scene objects. Both GetGroundPos forms end in Probe and differ only in the line cast they hand
// it: one uses the shared function set by SetGroundLineCast, the other wraps a given physics
// world. Child removal is passed on to ToolManager.
constexpr float kProbeReach = 10000.0f;
constexpr float kAboveGround = 0.03f;

SceneObjectExtension::LineCast& InstalledLineCast() {
    static SceneObjectExtension::LineCast lineCast;
    return lineCast;
}

glm::vec3 Probe(const glm::vec3& pos, int layer, const SceneObjectExtension::LineCast& lineCast) {
    if (!lineCast) return pos;
    // The cast runs downward, so the nearest hit is the highest collider of the layer in that
    // column, even one above pos. With pos.y 5 it goes from 10005 to -9995, and a hit at height 2
    // gives 2.03.
    const glm::vec3 from(pos.x, pos.y + kProbeReach, pos.z);
    const glm::vec3 to(pos.x, pos.y - kProbeReach, pos.z);
    const std::optional<glm::vec3> hit = lineCast(from, to, engine::Layers::Bit(layer));
    if (!hit) return pos;
    return {pos.x, hit->y + kAboveGround, pos.z};
}

}  // namespace

void SceneObjectExtension::IterateSceneObject(
    engine::SceneObject* go, const std::function<void(engine::SceneObject*)>& action) {
    if (go == nullptr || !action) return;
    // Breadth first, the object itself first; the list is taken before any action runs.
    for (engine::SceneObject* object : go->Descendants(true)) action(object);
}

void SceneObjectExtension::Reset(engine::SceneObject* go) {
    engine::Transform& transform = go->transform();
    transform.localPosition = glm::vec3(0.0f);
    transform.localScale = glm::vec3(1.0f);
    // glm::quat takes w first, so this is the identity rotation.
    transform.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void SceneObjectExtension::LookAtXZ(engine::Transform& tra, const glm::vec3& target) {
    tra.LookAt(glm::vec3(target.x, tra.position().y, target.z));
}

glm::vec3 SceneObjectExtension::GetGroundPos(const glm::vec3& pos, int layer) {
    return Probe(pos, layer, InstalledLineCast());
}

glm::vec3 SceneObjectExtension::GetGroundPos(const glm::vec3& pos, int layer,
                                             const engine::PhysicsWorld& world) {
    // Capturing world by reference is enough because Probe calls the lambda before it returns.
    return Probe(pos, layer, [&world](glm::vec3 from, glm::vec3 to, std::uint32_t mask) {
        std::optional<glm::vec3> point;
        if (auto hit = world.Linecast(from, to, mask)) point = hit->point;
        return point;
    });
}

// The function stays in static storage until replaced, so whatever it refers to must live that
// long.
void SceneObjectExtension::SetGroundLineCast(LineCast lineCast) {
    InstalledLineCast() = std::move(lineCast);
}

void SceneObjectExtension::DeleteAllChildren(engine::Transform& tra) {
    ToolManager::DestroyAllChild(&tra.sceneObject(), {});
}

bool SceneObjectExtension::IsInArea(const std::vector<glm::vec3>& points, const glm::vec3& pos) {
    bool inside = false;
    // j trails i and starts at the last point, which makes the closing edge the first one tested.
    // For an empty list the subtraction wraps, but the body never runs.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const glm::vec3& a = points[i];
        const glm::vec3& b = points[j];
        // An edge counts only if its ends lie on different sides of pos.z, which also keeps b.z -
        // a.z from being zero. In the square (0,0) to (4,4), the point (1,2) has one crossing to
        // its right, at x 4, so it is inside.
        if ((a.z > pos.z) != (b.z > pos.z) &&
            pos.x - a.x < (b.x - a.x) * (pos.z - a.z) / (b.z - a.z)) {
            inside = !inside;
        }
    }
    return inside;
}
