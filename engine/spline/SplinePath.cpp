// A path through control points, straight or Catmull-Rom, measured along its arc length.
#include "engine/spline/SplinePath.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Turns control points into one cubic per segment plus a table of cumulative lengths, so that a
// point can be found by distance travelled. Measure fills both; a query by distance finds the
// table interval, interpolates within it to a segment and local parameter, and evaluates the cubic
// there. Points, cubics, table, shape and sample count must agree, so SetPoints and SetShifted
// replace them all together.
SplinePath::SplinePath(std::span<const glm::vec3> points, PathShape shape) {
    SetPoints(points, shape);
}

void SplinePath::SetPoints(std::span<const glm::vec3> points, PathShape shape,
                           int samplesPerSegment) {
    points_.assign(points.begin(), points.end());
    shape_ = shape;
    // At least one sample per segment, since the step and the lookups divide by this count.
    samples_ = std::max(1, samplesPerSegment);
    Measure();
}

void SplinePath::SetShifted(const SplinePath& measured, glm::vec3 offset) {
    points_.resize(measured.points_.size());
    for (std::size_t i = 0; i < points_.size(); ++i) points_[i] = measured.points_[i] + offset;
    cubics_.resize(measured.cubics_.size());
    for (std::size_t i = 0; i < cubics_.size(); ++i) {
        cubics_[i] = measured.cubics_[i];
        // Only the constant term holds a position; the higher terms come from differences of
        // points, which a shift leaves unchanged.
        cubics_[i].c0 += offset;
    }
    shape_ = measured.shape_;
    samples_ = measured.samples_;
    lengths_.assign(measured.lengths_.begin(), measured.lengths_.end());
}

glm::vec3 SplinePath::PointAtParameter(float u) const {
    if (points_.empty()) return glm::vec3(0.0f);
    int segments = segmentCount();
    if (segments == 0) return points_[0];
    u = std::clamp(u, 0.0f, float(segments));
    // The end of the path belongs to the last segment: with 4 points, u = 3 gives i = 2 and t = 1
    // rather than a fourth segment.
    int i = std::min(int(u), segments - 1);
    float t = u - float(i);
    // The ends of each segment are its control points exactly, not the polynomial's rounding.
    if (t == 0.0f) return points_[i];
    if (t == 1.0f) return points_[i + 1];
    const Cubic& c = cubics_[i];
    return c.c0 + t * (c.c1 + t * (c.c2 + t * c.c3));
}

glm::vec3 SplinePath::Derivative(float u) const {
    int segments = segmentCount();
    if (segments == 0) return glm::vec3(0.0f);
    u = std::clamp(u, 0.0f, float(segments));
    int i = std::min(int(u), segments - 1);
    float t = u - float(i);
    const Cubic& c = cubics_[i];
    return c.c1 + t * (2.0f * c.c2 + t * (3.0f * c.c3));
}

void SplinePath::Measure() {
    lengths_.clear();
    cubics_.clear();
    int segments = segmentCount();
    if (segments == 0) {
        // A single point gets a one-entry table of length 0 and no cubic; the lookups by distance
        // test for fewer than two entries before they search.
        if (!points_.empty()) lengths_.push_back(0.0f);
        return;
    }
    cubics_.reserve(std::size_t(segments));
    for (int i = 0; i < segments; ++i) {
        const glm::vec3& p1 = points_[i];
        const glm::vec3& p2 = points_[i + 1];
        if (shape_ == PathShape::Linear) {
            cubics_.push_back({p1, p2 - p1, glm::vec3(0.0f), glm::vec3(0.0f)});
            continue;
        }
        // Uniform Catmull-Rom from p1 to p2; the ends are extended by mirroring.
        const glm::vec3 p0 = i > 0 ? points_[i - 1] : 2.0f * p1 - p2;
        const glm::vec3 p3 = i + 2 <= segments ? points_[i + 2] : 2.0f * p2 - p1;
        // The slope at p1 is half the step between its neighbours, so adjoining segments meet with
        // the same slope. At the mirrored start that gives p2 - p1.
        cubics_.push_back({p1, 0.5f * (p2 - p0), 0.5f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3),
                           0.5f * (-p0 + 3.0f * p1 - 3.0f * p2 + p3)});
    }
    // Three-point Gauss-Legendre on each sample interval (exact for polynomials of degree 5):
    // the speed of a cubic is smooth, so this is far inside the 0.1 % the path promises.
    static constexpr float kNodes[3] = {-0.7745966692f, 0.0f, 0.7745966692f};
    static constexpr float kWeights[3] = {0.5555555556f, 0.8888888889f, 0.5555555556f};
    const float step = 1.0f / float(samples_);
    lengths_.reserve(std::size_t(segments) * std::size_t(samples_) + 1);
    lengths_.push_back(0.0f);
    double total = 0.0;
    for (const Cubic& c : cubics_) {
        // The derivative as d0 + d1 t + d2 t^2.
        const glm::vec3 d0 = c.c1, d1 = 2.0f * c.c2, d2 = 3.0f * c.c3;
        for (int s = 0; s < samples_; ++s) {
            const float a = float(s) * step;
            double piece = 0.0;
            for (int k = 0; k < 3; ++k) {
                const float t = a + 0.5f * step * (kNodes[k] + 1.0f);
                piece += kWeights[k] * glm::length(d0 + t * (d1 + t * d2));
            }
            // The weights add up to 2, so half the step turns the sum into a length: a straight
            // segment 3 long at 24 samples adds 3 * 2 * 0.5 / 24 = 0.125 each time.
            total += piece * 0.5 * step;
            lengths_.push_back(float(total));
        }
    }
}

float SplinePath::ParameterAtDistance(float distance) const {
    if (lengths_.size() < 2) return 0.0f;
    if (distance >= length()) return float(segmentCount());
    distance = std::max(distance, 0.0f);
    // Finds the first entry beyond the distance, so lo is the last one at or before it, past any
    // run of equal lengths from repeated points.
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
    std::size_t hi = std::min<std::size_t>(it - lengths_.begin(), lengths_.size() - 1);
    std::size_t lo = hi == 0 ? 0 : hi - 1;
    float span = lengths_[hi] - lengths_[lo];
    float local = span > 0.0f ? (distance - lengths_[lo]) / span : 0.0f;
    // The table is dense enough that the parameter is linear within one sample interval.
    return (float(lo) + local) / float(samples_);
}

glm::vec3 SplinePath::PointAtDistance(float distance) const {
    return PointAtParameter(ParameterAtDistance(distance));
}

glm::vec3 SplinePath::PointAtDistance(float distance, std::size_t& hint) const {
    if (lengths_.size() < 2) return points_.empty() ? glm::vec3(0.0f) : points_[0];
    if (distance >= length()) return points_.back();
    // Written as a negation so that NaN lands here too instead of reaching the search.
    if (!(distance > 0.0f)) return points_.front();
    // As ParameterAtDistance and PointAtParameter together, going from the table interval
    // straight to its segment and local parameter.
    std::size_t hi = std::clamp<std::size_t>(hint, 1, lengths_.size() - 1);
    while (hi + 1 < lengths_.size() && lengths_[hi] <= distance) ++hi;
    while (hi > 1 && lengths_[hi - 1] > distance) --hi;
    // A hint kept from another path works as well, because it is clamped into the table and the
    // two loops walk either way; a close one only shortens the walk.
    hint = hi;
    const std::size_t lo = hi - 1;
    const float span = lengths_[hi] - lengths_[lo];
    const float local = span > 0.0f ? (distance - lengths_[lo]) / span : 0.0f;
    const std::size_t samples = std::size_t(samples_);
    const std::size_t segment = lo / samples;
    // Example at 24 samples: lo = 30 with local 0.5 is segment 1, and t = (30 - 24 + 0.5) / 24,
    // about 0.27.
    const float t = (float(lo - segment * samples) + local) / float(samples_);
    const Cubic& c = cubics_[segment];
    return c.c0 + t * (c.c1 + t * (c.c2 + t * c.c3));
}

glm::vec3 SplinePath::DirectionAtDistance(float distance) const {
    glm::vec3 d = Derivative(ParameterAtDistance(distance));
    float len = glm::length(d);
    // A zero derivative, as on repeated points, must not be divided by.
    return len > 1e-6f ? d / len : glm::vec3(0.0f);
}

}  // namespace engine
