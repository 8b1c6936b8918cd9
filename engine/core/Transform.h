// Placement of a scene object: local position, rotation and scale relative to its parent.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    SceneObject& sceneObject() const { return owner_; }
    Transform* parent() const;

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    // Local Euler angles in degrees (applied Z, then X, then Y, as a Y-up engine does).
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorld() const;
    glm::mat4 WorldToLocal() const;

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    // World scale along the local axes (ignores skew).
    glm::vec3 lossyScale() const;

    // Unit axes in world space: forward is +Z, right is +X, up is +Y.
    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;

    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;

    // Turns so that forward points at `target`, keeping `worldUp` up.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});
    void Translate(const glm::vec3& worldOffset) { SetPosition(position() + worldOffset); }

    static glm::quat Euler(const glm::vec3& degrees);
    static glm::vec3 ToEuler(const glm::quat& q);

    // A number that changes whenever the world placement changes (this transform's local fields,
    // an ancestor's, or the parent itself); never 0. Reading it costs a comparison of the local
    // fields per level, not a matrix product.
    std::uint64_t worldVersion() const { return World().version; }
    // World position, rotation and lossy scale in one look-up of the cache; returns
    // worldVersion().
    std::uint64_t GetWorldPose(glm::vec3& position, glm::quat& rotation, glm::vec3& scale) const;

private:
    // The world placement, worked out from the local fields and the parent's placement, kept
    // together with what it was worked out from. The local fields are public and written
    // directly, so the cache is checked against them on use rather than flagged by setters.
    struct Cache {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 lossyScale{1.0f};
        glm::vec3 localPosition{0.0f};
        glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 localScale{1.0f};
        const Transform* parent = nullptr;
        std::uint64_t parentVersion = 0;
        std::uint64_t version = 0;  // 0: not worked out yet
        // The matrices, worked out only when asked for, for the version they belong to.
        glm::mat4 localToWorld{1.0f};
        std::uint64_t matrixVersion = 0;
        glm::mat4 worldToLocal{1.0f};
        std::uint64_t inverseVersion = 0;
    };
    const Cache& World() const;
    // The local-to-world matrix of this transform, whose World() is `current`.
    const glm::mat4& MatrixOf(const Cache& current) const;
    const glm::mat4& InverseWorld() const;

    SceneObject& owner_;
    mutable Cache cache_;
};

}  // namespace engine
