// Vector shortcuts: replace, drop or insert one component.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class Extend {
public:
    static glm::vec3 WithX(const glm::vec3& v, float x) { return {x, v.y, v.z}; }
    static glm::vec3 WithY(const glm::vec3& v, float y) { return {v.x, y, v.z}; }
    static glm::vec3 WithZ(const glm::vec3& v, float z) { return {v.x, v.y, z}; }
    static glm::vec2 WithX(const glm::vec2& v, float x) { return {x, v.y}; }
    static glm::vec2 WithY(const glm::vec2& v, float y) { return {v.x, y}; }

    static glm::vec2 XY(const glm::vec3& v) { return {v.x, v.y}; }
    static glm::vec2 XZ(const glm::vec3& v) { return {v.x, v.z}; }
    static glm::vec2 YZ(const glm::vec3& v) { return {v.y, v.z}; }

    // A 3D vector with the new component at the first, second or third place.
    static glm::vec3 AddX(const glm::vec2& v, float x) { return {x, v.x, v.y}; }
    static glm::vec3 AddY(const glm::vec2& v, float y) { return {v.x, y, v.y}; }
    static glm::vec3 AddZ(const glm::vec2& v, float z) { return {v.x, v.y, z}; }
};
