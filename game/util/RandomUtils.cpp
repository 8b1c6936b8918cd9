// The shared random source and the non-template random picks.
#include "game/util/RandomUtils.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

struct SharedSource {
    std::uint64_t seed;
    RandomUtils::Source generator;

    SharedSource() : seed(EntropySeed()), generator(seed) {}

    static std::uint64_t EntropySeed() {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }
};

SharedSource& Shared() {
    static SharedSource shared;
    return shared;
}

// Uniform in [0, bound) without modulo bias; the same on every platform, unlike the standard
// distributions, so a seeded run repeats across builds.
std::uint64_t Below(std::uint64_t bound) {
    auto& generator = Shared().generator;
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() -
                                std::numeric_limits<std::uint64_t>::max() % bound;
    std::uint64_t x = generator();
    while (x >= limit) x = generator();
    return x % bound;
}

}  // namespace

void RandomUtils::Seed(std::uint64_t seed) {
    Shared().seed = seed;
    Shared().generator.seed(seed);
}

std::uint64_t RandomUtils::CurrentSeed() {
    return Shared().seed;
}

RandomUtils::Source& RandomUtils::source() {
    return Shared().generator;
}

int RandomUtils::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Below(span)));
}

float RandomUtils::Value() {
    constexpr double kSteps = (1 << 24) - 1;
    return static_cast<float>(static_cast<double>(Shared().generator() >> 40) / kSteps);
}

float RandomUtils::Range(float min, float max) {
    return min + (max - min) * Value();
}

int RandomUtils::GetRandomSign() {
    return Range(-1.0f, 1.0f) >= 0 ? 1 : -1;
}

glm::vec3 RandomUtils::GetRandomVector3InLine(const glm::vec3& p1, const glm::vec3& p2) {
    return p1 + (p2 - p1) * Value();
}

glm::vec3 RandomUtils::GetRandomVector3InCircle(const glm::vec3& pos, float radius) {
    // The square root spreads the points evenly over the area instead of crowding the centre.
    const float r = std::sqrt(Value());
    const float angle = Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    return pos + glm::vec3(r * std::cos(angle), 0.0f, r * std::sin(angle)) * radius;
}
