// Placement of a scene object: local position, rotation and scale relative to its parent.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;
class Transform;

// A local field of a transform. It reads as the glm value it derives from (so glm's functions
// and operators take it as it is); writing the whole value (=, +=, -=, *=, /=) moves the
// transform and everything below it. Writing one component (`.x = 1`, `[axis] = 1`) goes
// around that and leaves the world placement stale: write the whole value instead (debug
// builds stop at the next read of the placement).
template <class T>
class TransformField : public T {
public:
    TransformField(Transform& owner, const T& value) : T(value), owner_(&owner) {}
    TransformField(const TransformField&) = delete;
    TransformField& operator=(const TransformField& other) {
        if (this != &other) *this = static_cast<const T&>(other);
        return *this;
    }
    TransformField& operator=(const T& value);
    const T& value() const { return *this; }
    template <class U>
    TransformField& operator+=(const U& v) {
        return *this = T(value() + v);
    }
    template <class U>
    TransformField& operator-=(const U& v) {
        return *this = T(value() - v);
    }
    template <class U>
    TransformField& operator*=(const U& v) {
        return *this = T(value() * v);
    }
    template <class U>
    TransformField& operator/=(const U& v) {
        return *this = T(value() / v);
    }

private:
    Transform* owner_;
};

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& sceneObject() const { return owner_; }
    Transform* parent() const;

    TransformField<glm::vec3> localPosition{*this, glm::vec3(0.0f)};
    TransformField<glm::quat> localRotation{*this, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)};
    TransformField<glm::vec3> localScale{*this, glm::vec3(1.0f)};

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
    // an ancestor's, or the parent itself), and only then: writing the values a field already
    // has keeps it. Never 0.
    std::uint64_t worldVersion() const { return World().version; }
    // World position, rotation and lossy scale in one look-up of the cache; returns
    // worldVersion().
    std::uint64_t GetWorldPose(glm::vec3& position, glm::quat& rotation, glm::vec3& scale) const;

    // Called by the scene object when its parent changes: the world placement of this transform
    // and of everything below it is worked out again on its next read.
    void ParentChanged() { MarkStale(); }

private:
    template <class T>
    friend class TransformField;

    // The world placement, worked out from the local fields and the parent's placement when a
    // write to this transform or above it made it stale, and kept until the next such write.
    struct Cache {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 lossyScale{1.0f};
        // What it was worked out from: a write of the same values keeps the version.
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
    // Marks this transform and everything below it for working out again. A stale transform's
    // descendants are all stale, so the walk stops at the first stale one.
    void MarkStale();

    SceneObject& owner_;
    mutable Cache cache_;
    mutable bool stale_ = true;
};

template <class T>
TransformField<T>& TransformField<T>::operator=(const T& value) {
    static_cast<T&>(*this) = value;
    owner_->MarkStale();
    return *this;
}

}  // namespace engine
