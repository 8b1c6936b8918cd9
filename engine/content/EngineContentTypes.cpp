/*
 * Connects the type names used in content JSON to the component classes behind them. Most classes
 * register themselves through their own RegisterContentType; the two colliders and the two
 * navigation types get their readers here. A reader receives a component and its JSON fields and
 * writes over only the members whose key is present, so reading a second description over the same
 * component, as a template instance's changes do, leaves the other members as they were.
 */
#include "engine/content/EngineContentTypes.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/JsonVector.h"
#include "engine/input/TouchCameraController.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/SphereCollider.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshModel.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/spline/PathFollower.h"
#include "engine/spline/SplinePathComponent.h"
#include "engine/ui/UiContentTypes.h"

namespace engine {
namespace {

using nlohmann::json;

// The loader names the file, the component and the object of a field that fails to read.
glm::vec3 Vec3(const json& f, const char* key, glm::vec3 fallback) {
    return JsonVector::Field<3>(f, key, fallback);
}

// Turns a list of layer names into one bit mask. A present key replaces the fallback instead of
// adding to it, so an empty list gives 0, no layers at all. Two names whose bits are 8 and 32 give
// 8 | 32 = 40, and a repeated name changes nothing. An element that isn't a string throws from
// get.
std::uint32_t LayerMask(const json& f, const char* key, std::uint32_t fallback) {
    const auto it = f.find(key);
    if (it == f.end()) return fallback;
    std::uint32_t mask = 0;
    for (const json& name : *it) mask |= Layers::Bit(Layers::Define(name.get<std::string>()));
    return mask;
}

// Reads the fields both colliders share, before each reader goes on to its own size or radius. A
// present key of the wrong type throws rather than falling back.
void ReadCollider(Collider& c, const json& f) {
    c.isTrigger = f.value("isTrigger", c.isTrigger);
    c.center = Vec3(f, "center", c.center);
}

}  // namespace

void RegisterEngineContentTypes() {
    AudioSource::RegisterContentType();
    Camera::RegisterContentType();
    DirectionalLight::RegisterContentType();
    MeshRenderer::RegisterContentType();
    MeshModel::RegisterContentType();
    TextMesh::RegisterContentType();
    ComponentRegistry::Register<BoxCollider>("BoxCollider",
                                             [](BoxCollider& c, const json& f, ContentContext&) {
                                                 ReadCollider(c, f);
                                                 c.size = Vec3(f, "size", c.size);
                                             });
    ComponentRegistry::Register<SphereCollider>(
        "SphereCollider", [](SphereCollider& c, const json& f, ContentContext&) {
            ReadCollider(c, f);
            c.radius = f.value("radius", c.radius);
        });
    ComponentRegistry::Register<NavMeshAgent>(
        "NavMeshAgent", [](NavMeshAgent& a, const json& f, ContentContext&) {
            // value() takes its result type from the fallback, so each number is converted to the
            // member's own type.
            a.speed = f.value("speed", a.speed);
            a.acceleration = f.value("acceleration", a.acceleration);
            a.radius = f.value("radius", a.radius);
            a.height = f.value("height", a.height);
            a.angularSpeed = f.value("angularSpeed", a.angularSpeed);
            a.updateRotation = f.value("updateRotation", a.updateRotation);
        });
    ComponentRegistry::Register<NavMeshSurface>(
        "NavMeshSurface", [](NavMeshSurface& s, const json& f, ContentContext&) {
            s.walkableLayers = LayerMask(f, "walkableLayers", s.walkableLayers);
            s.obstacleLayers = LayerMask(f, "obstacleLayers", s.obstacleLayers);
            s.buildOnAwake = f.value("buildOnAwake", s.buildOnAwake);
        });
    Animator::RegisterContentType();
    SplinePathComponent::RegisterContentType();
    PathFollower::RegisterContentType();
    SpawnPool::RegisterContentType();
    TouchCameraController::RegisterContentType();
    RegisterUiContentTypes();
}

}  // namespace engine
