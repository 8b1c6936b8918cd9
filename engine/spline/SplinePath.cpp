// A path through control points, straight or Catmull-Rom, measured along its arc length.
#include "engine/spline/SplinePath.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Uniform Catmull-Rom segment from p1 to p2 and its derivative.
glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                     const glm::vec3& p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

glm::vec3 CatmullRomDerivative(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                               const glm::vec3& p3, float t) {
    float t2 = t * t;
    return 0.5f * ((-p0 + p2) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t +
                   3.0f * (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t2);
}

}  // namespace

SplinePath::SplinePath(std::span<const glm::vec3> points, PathShape shape) {
    SetPoints(points, shape);
}

void SplinePath::SetPoints(std::span<const glm::vec3> points, PathShape shape) {
    points_.assign(points.begin(), points.end());
    shape_ = shape;
    Measure();
}

glm::vec3 SplinePath::PointAtParameter(float u) const {
    if (points_.empty()) return glm::vec3(0.0f);
    int segments = segmentCount();
    if (segments == 0) return points_[0];
    u = std::clamp(u, 0.0f, float(segments));
    int i = std::min(int(u), segments - 1);
    float t = u - float(i);
    const glm::vec3& p1 = points_[i];
    const glm::vec3& p2 = points_[i + 1];
    if (shape_ == PathShape::Linear) return p1 + (p2 - p1) * t;
    glm::vec3 p0 = i > 0 ? points_[i - 1] : 2.0f * p1 - p2;
    glm::vec3 p3 = i + 2 <= segments ? points_[i + 2] : 2.0f * p2 - p1;
    return CatmullRom(p0, p1, p2, p3, t);
}

glm::vec3 SplinePath::Derivative(float u) const {
    int segments = segmentCount();
    if (segments == 0) return glm::vec3(0.0f);
    u = std::clamp(u, 0.0f, float(segments));
    int i = std::min(int(u), segments - 1);
    float t = u - float(i);
    const glm::vec3& p1 = points_[i];
    const glm::vec3& p2 = points_[i + 1];
    if (shape_ == PathShape::Linear) return p2 - p1;
    glm::vec3 p0 = i > 0 ? points_[i - 1] : 2.0f * p1 - p2;
    glm::vec3 p3 = i + 2 <= segments ? points_[i + 2] : 2.0f * p2 - p1;
    return CatmullRomDerivative(p0, p1, p2, p3, t);
}

void SplinePath::Measure() {
    lengths_.clear();
    int segments = segmentCount();
    if (segments == 0) {
        if (!points_.empty()) lengths_.push_back(0.0f);
        return;
    }
    // Five-point Gauss-Legendre on each sample interval: the speed of a cubic is smooth, so this
    // is far inside the 0.1 % the path promises.
    static constexpr float kNodes[5] = {-0.9061798459f, -0.5384693101f, 0.0f, 0.5384693101f,
                                        0.9061798459f};
    static constexpr float kWeights[5] = {0.2369268851f, 0.4786286705f, 0.5688888889f,
                                          0.4786286705f, 0.2369268851f};
    const float step = 1.0f / kSamplesPerSegment;
    lengths_.reserve(std::size_t(segments) * kSamplesPerSegment + 1);
    lengths_.push_back(0.0f);
    double total = 0.0;
    for (int i = 0; i < segments; ++i) {
        // The segment's derivative as d0 + d1 t + d2 t^2, worked out once per segment: path
        // tweens measure their path each time they start.
        const glm::vec3& p1 = points_[i];
        const glm::vec3& p2 = points_[i + 1];
        glm::vec3 d0 = p2 - p1, d1(0.0f), d2(0.0f);
        if (shape_ == PathShape::CatmullRom) {
            const glm::vec3 p0 = i > 0 ? points_[i - 1] : 2.0f * p1 - p2;
            const glm::vec3 p3 = i + 2 <= segments ? points_[i + 2] : 2.0f * p2 - p1;
            d0 = 0.5f * (p2 - p0);
            d1 = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
            d2 = 1.5f * (-p0 + 3.0f * p1 - 3.0f * p2 + p3);
        }
        for (int s = 0; s < kSamplesPerSegment; ++s) {
            const float a = s * step;
            double piece = 0.0;
            for (int k = 0; k < 5; ++k) {
                const float t = a + 0.5f * step * (kNodes[k] + 1.0f);
                piece += kWeights[k] * glm::length(d0 + t * (d1 + t * d2));
            }
            total += piece * 0.5 * step;
            lengths_.push_back(float(total));
        }
    }
}

float SplinePath::ParameterAtDistance(float distance) const {
    if (lengths_.size() < 2) return 0.0f;
    if (distance >= length()) return float(segmentCount());
    distance = std::max(distance, 0.0f);
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
    std::size_t hi = std::min<std::size_t>(it - lengths_.begin(), lengths_.size() - 1);
    std::size_t lo = hi == 0 ? 0 : hi - 1;
    float span = lengths_[hi] - lengths_[lo];
    float local = span > 0.0f ? (distance - lengths_[lo]) / span : 0.0f;
    // The table is dense enough that the parameter is linear within one sample interval.
    return (float(lo) + local) / kSamplesPerSegment;
}

glm::vec3 SplinePath::PointAtDistance(float distance) const {
    return PointAtParameter(ParameterAtDistance(distance));
}

glm::vec3 SplinePath::DirectionAtDistance(float distance) const {
    glm::vec3 d = Derivative(ParameterAtDistance(distance));
    float len = glm::length(d);
    return len > 1e-6f ? d / len : glm::vec3(0.0f);
}

}  // namespace engine
