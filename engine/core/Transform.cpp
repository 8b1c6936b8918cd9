/*
 * Derives the world placement from the local fields on demand and caches it. Writing a local field
 * marks the transform and its descendants stale; the next read goes through World(), which brings
 * the ancestors up to date first and issues a new version when the inputs have changed. The matrix
 * and its inverse carry the version they were built for. World-space setters convert into the
 * parent's space and write the local fields, so they follow the same path.
 */
#include "engine/core/Transform.h"

#include <cassert>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"

namespace engine {

Transform* Transform::parent() const {
    SceneObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

glm::quat Transform::Euler(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    // Inverse of Euler() for the Y * X * Z order.
    const glm::mat3 m = glm::mat3_cast(q);
    // In this order the third column's Y is -sin(x). Rounding could push it just past 1, where
    // asin gives NaN.
    const float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same axis, so z is set to 0 and y
        // takes both: Euler (90, 30, 10) comes back as (90, 20, 0), the same rotation.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        // Brings -30 to 330. The second test catches a tiny negative angle whose sum rounds to
        // exactly 360.
        if (deg[i] < 0) deg[i] += 360.0f;
        if (deg[i] >= 360.0f) deg[i] -= 360.0f;
    }
    return deg;
}

glm::vec3 Transform::localEulerAngles() const {
    return ToEuler(localRotation);
}
void Transform::SetLocalEulerAngles(const glm::vec3& d) {
    localRotation = Euler(d);
}

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    m *= glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

namespace {
// Versions are unique across all transforms, so a new parent never looks like the old one.
std::uint64_t g_lastVersion = 0;
}  // namespace

void Transform::MarkStale() {
    // Stopping here relies on World() refreshing the ancestors before it clears stale_, so that no
    // fresh transform sits below a stale one.
    if (stale_) return;
    stale_ = true;
    for (const auto& child : owner_.children()) child->transform().MarkStale();
}

const Transform::Cache& Transform::World() const {
    Cache& c = cache_;
    const auto madeFromLocals = [&] {
        return c.localPosition == localPosition && c.localRotation == localRotation &&
               c.localScale == localScale;
    };
    if (!stale_) {
        // A write to one component of a local field (`localPosition.x = ...`) would leave the
        // placement of this transform and everything below it stale.
        assert(madeFromLocals() && "a local field was written one component at a time");
        return c;
    }
    const Transform* p = parent();
    const Cache* up = p ? &p->World() : nullptr;
    const std::uint64_t parentVersion = up ? up->version : 0;
    stale_ = false;
    // Stale only means that something was written. If a parent at version 12 was moved and moved
    // back before this read, it is still at 12, and the placement and version cached here are kept
    // too.
    if (c.version != 0 && c.parent == p && c.parentVersion == parentVersion && madeFromLocals()) {
        return c;
    }
    c.position =
        up ? glm::vec3(p->MatrixOf(*up) * glm::vec4(localPosition, 1.0f)) : localPosition.value();
    c.rotation = up ? up->rotation * localRotation : localRotation.value();
    c.lossyScale = up ? up->lossyScale * localScale : localScale.value();
    c.localPosition = localPosition;
    c.localRotation = localRotation;
    c.localScale = localScale;
    c.parent = p;
    c.parentVersion = parentVersion;
    c.version = ++g_lastVersion;
    return c;
}

// The argument must be this transform's own cache_, since the matrix is written there and returned
// through current. The parent's cache_ is used as it stands, because the World() call that
// produced current has refreshed it.
const glm::mat4& Transform::MatrixOf(const Cache& current) const {
    if (current.matrixVersion != current.version) {
        const Transform* p = parent();
        cache_.localToWorld = p ? p->MatrixOf(p->cache_) * LocalMatrix() : LocalMatrix();
        cache_.matrixVersion = current.version;
    }
    return current.localToWorld;
}

const glm::mat4& Transform::InverseWorld() const {
    const Cache& c = World();
    if (c.inverseVersion != c.version) {
        cache_.worldToLocal = glm::inverse(MatrixOf(c));
        cache_.inverseVersion = c.version;
    }
    return c.worldToLocal;
}

glm::mat4 Transform::LocalToWorld() const {
    return MatrixOf(World());
}

glm::mat4 Transform::WorldToLocal() const {
    return InverseWorld();
}

std::uint64_t Transform::GetWorldPose(glm::vec3& position, glm::quat& rotation,
                                      glm::vec3& scale) const {
    const Cache& c = World();
    position = c.position;
    rotation = c.rotation;
    scale = c.lossyScale;
    return c.version;
}

glm::vec3 Transform::position() const {
    return World().position;
}

void Transform::SetPosition(const glm::vec3& world) {
    const Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const {
    return World().rotation;
}

void Transform::SetRotation(const glm::quat& world) {
    const Transform* p = parent();
    // Solves parent * local = world: under a parent turned 30 degrees about Y, a world turn of 90
    // degrees about Y gives a local turn of 60.
    localRotation = p ? glm::inverse(p->rotation()) * world : world;
}

glm::vec3 Transform::eulerAngles() const {
    return ToEuler(rotation());
}
void Transform::SetEulerAngles(const glm::vec3& d) {
    SetRotation(Euler(d));
}

glm::vec3 Transform::lossyScale() const {
    return World().lossyScale;
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(MatrixOf(World()) * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(InverseWorld() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
    // Only the rotation is applied, so the length is kept whatever the scale.
    return rotation() * local;
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 dir = target - position();
    // Closer than about 1e-6 there is no usable direction to normalize, so the rotation stays as
    // it is.
    if (glm::dot(dir, dir) < 1e-12f) return;
    const glm::vec3 f = glm::normalize(dir);
    glm::vec3 up = worldUp;
    // Looking almost straight along worldUp leaves the sideways axis undefined; with the default
    // up, +Z takes over when looking straight up or down.
    if (std::abs(glm::dot(f, glm::normalize(up))) > 0.9999f) up = {0, 0, 1};
    // quatLookAtLH looks down +Z, as forward() does.
    SetRotation(glm::quatLookAtLH(f, up));
}

}  // namespace engine
