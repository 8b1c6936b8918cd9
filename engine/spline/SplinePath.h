// A path through control points, straight or Catmull-Rom, measured along its arc length.
#pragma once

#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace engine {

enum class PathShape { Linear, CatmullRom };

class SplinePath {
public:
    SplinePath() = default;
    SplinePath(std::span<const glm::vec3> points, PathShape shape = PathShape::CatmullRom);

    // Replaces the control points and re-measures the path. Reuses its storage, so setting a
    // path of no more points than before allocates nothing. A Catmull-Rom path passes through
    // every control point; its ends are extended by mirroring the neighbouring point.
    // `samplesPerSegment` sets how finely distances map to the curve: the default keeps points
    // at a distance within 0.1 % of the segment's length; a short-lived path (a tween's) can
    // take fewer, measuring faster.
    void SetPoints(std::span<const glm::vec3> points, PathShape shape = PathShape::CatmullRom,
                   int samplesPerSegment = kDefaultSamplesPerSegment);

    static constexpr int kDefaultSamplesPerSegment = 24;

    // Becomes `measured` moved by `offset`, without measuring again (lengths do not change
    // with a move). Reuses its storage like SetPoints.
    void SetShifted(const SplinePath& measured, glm::vec3 offset);

    std::span<const glm::vec3> points() const { return points_; }
    PathShape shape() const { return shape_; }
    bool empty() const { return points_.empty(); }

    // Length along the curve, within 0.1 % of the true arc length.
    float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    // The point `distance` along the path from the first control point, clamped to [0, length].
    glm::vec3 PointAtDistance(float distance) const;
    // The same, starting the search where the previous call with this `hint` ended (start it
    // at 0): for a point that moves along the path, frame after frame.
    glm::vec3 PointAtDistance(float distance, std::size_t& hint) const;
    // Unit direction of travel at `distance` (zero for a path of fewer than two distinct points).
    glm::vec3 DirectionAtDistance(float distance) const;
    // The point at curve parameter u in [0, segments]: segment floor(u), local u - floor(u).
    glm::vec3 PointAtParameter(float u) const;

private:
    // One segment as a cubic in its local parameter t: c0 + c1 t + c2 t^2 + c3 t^3.
    struct Cubic {
        glm::vec3 c0, c1, c2, c3;
    };

    int segmentCount() const { return points_.size() < 2 ? 0 : int(points_.size()) - 1; }
    glm::vec3 Derivative(float u) const;
    float ParameterAtDistance(float distance) const;
    void Measure();

    std::vector<glm::vec3> points_;
    PathShape shape_ = PathShape::CatmullRom;
    std::vector<Cubic> cubics_;                // one per segment, worked out once per SetPoints
    int samples_ = kDefaultSamplesPerSegment;  // distance table entries per segment
    std::vector<float> lengths_;               // cumulative length at u = i / samples_
};

}  // namespace engine
