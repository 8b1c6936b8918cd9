// The game's one random source (seedable, so a seeded run repeats exactly) and random picks.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The number of values of an enumeration whose values run from 0 to Count - 1. Enumerations with
// a last enumerator `Count` work as they are; others specialise this trait.
template <class E>
struct EnumSize {
    static constexpr int value = static_cast<int>(E::Count);
};

// Every random draw of the game goes through this class, so seeding it once (`--seed N`) makes a
// run repeat exactly. Until Seed is called the source is seeded from the system's entropy.
class RandomUtils {
public:
    using Source = std::mt19937_64;

    static void Seed(std::uint64_t seed);
    // The seed of the current sequence (the one passed to Seed, or the one drawn at start).
    static std::uint64_t CurrentSeed();
    // The shared generator, for standard distributions and shuffles; draw nothing from any other.
    static Source& source();

    // Integer in [min, max); min when max <= min.
    static int Range(int min, int max);
    // Float in [min, max], both ends included.
    static float Range(float min, float max);
    // Float in [0, 1], both ends included.
    static float Value();

    // Weighted pick from (item, percent) pairs in their order: the first item whose running sum
    // exceeds a draw in [0, 100]. Throws std::runtime_error when the weights do not cover it.
    template <class T>
    static const T& GetRand(const std::vector<std::pair<T, float>>& weights);

    // A uniform element; throws std::invalid_argument for an empty list.
    template <class T>
    static const T& GetRand(const std::vector<T>& list);

    template <class E>
    static E GetRandomEnum();
    // A uniform value not in `excluded`. Throws std::invalid_argument("Can't random from null
    // enum!") for a one-value enumeration, and when every value is excluded.
    template <class E>
    static E GetRandEnum(const std::vector<E>& excluded);
    template <class E>
    static E GetRandEnum(E value) {
        return GetRandEnum<E>(std::vector<E>{value});
    }
    // `count` (brought into 1..values left) distinct values not in `excluded`, in random order.
    template <class E>
    static std::vector<E> GetRandEnums(int count, const std::vector<E>& excluded);

    // A uniform element different from `value`. Throws std::invalid_argument for a list of at
    // most one element, and when no element differs from `value`.
    template <class T>
    static const T& GetRandExcept(const std::vector<T>& list, const T& value);

    // +1 or -1.
    static int GetRandomSign();

    // Calls `func` on the elements in a random order, each once, until it returns true.
    template <class T>
    static void RandomForeach(const std::vector<T>& list,
                              const std::function<bool(const T&)>& func);

    static glm::vec3 GetRandomVector3InLine(const glm::vec3& p1, const glm::vec3& p2);
    // pos + (x, 0, y) × radius with (x, y) uniform in the unit disc.
    static glm::vec3 GetRandomVector3InCircle(const glm::vec3& pos, float radius);

private:
    template <class E>
    static std::vector<E> ValuesExcept(const std::vector<E>& excluded);
};

template <class T>
const T& RandomUtils::GetRand(const std::vector<std::pair<T, float>>& weights) {
    const float draw = Range(0.0f, 100.0f);
    float sum = 0;
    for (const auto& [item, weight] : weights) {
        sum += weight;
        if (sum > draw) return item;
    }
    throw std::runtime_error("GetRand: the weights add up to " + std::to_string(sum) +
                             ", which does not cover the draw " + std::to_string(draw));
}

template <class T>
const T& RandomUtils::GetRand(const std::vector<T>& list) {
    if (list.empty()) throw std::invalid_argument("GetRand: the list is empty");
    return list[static_cast<size_t>(Range(0, static_cast<int>(list.size())))];
}

template <class E>
E RandomUtils::GetRandomEnum() {
    return static_cast<E>(Range(0, EnumSize<E>::value));
}

template <class E>
std::vector<E> RandomUtils::ValuesExcept(const std::vector<E>& excluded) {
    std::vector<E> values;
    for (int i = 0; i < EnumSize<E>::value; ++i) {
        const E value = static_cast<E>(i);
        if (std::find(excluded.begin(), excluded.end(), value) == excluded.end()) {
            values.push_back(value);
        }
    }
    return values;
}

template <class E>
E RandomUtils::GetRandEnum(const std::vector<E>& excluded) {
    if (EnumSize<E>::value <= 1) throw std::invalid_argument("Can't random from null enum!");
    if (ValuesExcept(excluded).empty()) {
        throw std::invalid_argument("GetRandEnum: every one of the " +
                                    std::to_string(EnumSize<E>::value) + " values is excluded");
    }
    for (;;) {
        const E value = GetRandomEnum<E>();
        if (std::find(excluded.begin(), excluded.end(), value) == excluded.end()) return value;
    }
}

template <class E>
std::vector<E> RandomUtils::GetRandEnums(int count, const std::vector<E>& excluded) {
    std::vector<E> values = ValuesExcept(excluded);
    const int wanted = std::clamp(count, 1, std::max(1, static_cast<int>(values.size())));
    std::vector<E> out;
    // Partial Fisher-Yates: each pick comes uniformly from the values not yet taken.
    for (int i = 0; i < wanted && !values.empty(); ++i) {
        const int pick = Range(0, static_cast<int>(values.size()));
        out.push_back(values[static_cast<size_t>(pick)]);
        values.erase(values.begin() + pick);
    }
    return out;
}

template <class T>
const T& RandomUtils::GetRandExcept(const std::vector<T>& list, const T& value) {
    if (list.size() <= 1) {
        throw std::invalid_argument("Cant get random from list which size = 0!");
    }
    if (std::all_of(list.begin(), list.end(), [&](const T& item) { return item == value; })) {
        throw std::invalid_argument("GetRandExcept: all " + std::to_string(list.size()) +
                                    " elements equal the excluded value");
    }
    for (;;) {
        const T& item = GetRand(list);
        if (!(item == value)) return item;
    }
}

template <class T>
void RandomUtils::RandomForeach(const std::vector<T>& list,
                                const std::function<bool(const T&)>& func) {
    std::vector<size_t> order(list.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    for (size_t left = order.size(); left > 0; --left) {
        const auto pick = static_cast<size_t>(Range(0, static_cast<int>(left)));
        std::swap(order[pick], order[left - 1]);
        if (func(list[order[left - 1]])) return;
    }
}
