// The shared tool behaviour: distinct and weighted draws, child visibility, delayed actions,
// extremes with their tie-breaks, and small list and distance helpers.
#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <glm/vec3.hpp>
#include <map>
#include <queue>
#include <stack>
#include <stdexcept>
#include <string>
#include <vector>

#include "Framework/Core/MonoSingleton.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "game/util/RandomUtils.h"

namespace engine {
class Camera;
class UiCamera;
}  // namespace engine

// Obtained with ToolManager::inst(); the static operations need no instance.
class ToolManager : public MonoSingleton<ToolManager> {
public:
    // `count` distinct integers of [min, max) in draw order. Throws std::invalid_argument when
    // the range holds fewer than `count` values (the draw could never finish).
    static std::vector<int> getRandoms(int count, int min, int max);
    // `count` distinct indexes drawn by weight (GetIndexByWeight), in draw order. Throws
    // std::invalid_argument when fewer than `count` weights are positive.
    static std::vector<int> getRandoms(int count, const std::vector<int>& weights);
    // Index i with probability weights[i] / total; a weight of 0 is never chosen; -1 when the
    // total is not positive. Logs the draw and the result.
    static int GetIndexByWeight(const std::vector<int>& weights);
    // A uniform element; throws std::invalid_argument for an empty list.
    template <class T>
    static const T& Random(const std::vector<T>& items) {
        return RandomUtils::GetRand(items);
    }
    // True with `percent` per cent (brought into 0..100).
    static bool Probability(float percent);
    // Index by shares of one, used to two decimals ({0.25, 0.75}: a quarter, then three
    // quarters): each share times 100 covers that many of the draws 1 to 100; -1 when the draw
    // falls past their sum.
    static int GetIndexByProbability(const std::vector<float>& percents);

    // Children whose index is listed get !isActive, the others isActive (the game passes false:
    // show only the listed children).
    static void SetAllChildActiveState(engine::SceneObject* parent, bool isActive,
                                       const std::vector<int>& indexes);
    // As SetAllChildActiveState, matching child names.
    static void SetSomeChildActiveState(engine::SceneObject* parent, bool isActive,
                                        const std::vector<std::string>& names);
    // Children after `startIndex` get isActive, the others !isActive.
    static void SetBehindChildActiveState(engine::SceneObject* parent, bool isActive,
                                          int startIndex);
    // Destroys (at the end of the frame) every child except those at the `keep` indexes.
    static void DestroyAllChild(engine::SceneObject* parent, const std::vector<int>& keep);

    // Waits `seconds` of game time (following the game speed), then calls `action` if set.
    static engine::Routine IDoAction(float seconds, std::function<void()> action);
    // Waits one frame, then calls `action` if set.
    static engine::Routine IDoAction(std::function<void()> action);
    // Runs IDoAction hosted on this tool manager; it lives as long as the tool manager.
    engine::RoutineId DoAction(float seconds, std::function<void()> action);
    engine::RoutineId DoAction(std::function<void()> action);
    // As DoAction, but `action` is skipped when `owner` has been destroyed by then; actions that
    // touch a floor actor or panel pass it here so a late call cannot reach a dead object.
    engine::RoutineId DoAction(float seconds, const engine::Object* owner,
                               std::function<void()> action);
    // Destroys `obj` after `seconds` of game time, unless it is already gone.
    engine::RoutineId DestroyObj(float seconds, engine::SceneObject* obj);

    // Where the world point `point` shows in the UI: projected by the main camera, then mapped
    // through the UI manager's camera into the plane of its UI root (UI world space). When there
    // is no UI camera or root to map through, the screen point itself (pixels, origin top left,
    // z 0); without a main camera, the zero vector.
    static glm::vec3 GetUIPos(const glm::vec3& point);
    // The same mapping through the given cameras and root (any may be null).
    static glm::vec3 GetUIPos(const glm::vec3& point, const engine::Camera* worldCamera,
                              const engine::UiCamera* uiCamera, const engine::SceneObject* uiRoot);

    // For each child in order, its component of kind T, or null for a child without one (so
    // positions match child indexes).
    template <class T>
    static void AddChildrenToList(std::vector<T*>& list, engine::SceneObject* parent);
    template <class T>
    static std::vector<T*> AddChildrenToArray(engine::SceneObject* parent);
    template <class T>
    static std::stack<T*> AddChildrenToStack(engine::SceneObject* parent);
    template <class T>
    static std::queue<T*> AddChildrenToQueue(engine::SceneObject* parent);
    // Keys 1, 2, 3, ... in child order.
    template <class T>
    static std::map<int, T*> AddChildrenToDictionary(engine::SceneObject* parent);

    // Index of the first largest value of a vector or array; -1 for fewer than two values or
    // when all are equal.
    template <class Values>
    static int GetMaxValue(const Values& values);
    // Index of the first smallest value; -1 for fewer than two values or when all are equal.
    template <class Values>
    static int GetMinValueIndex(const Values& values);
    // The smallest value; throws std::invalid_argument for an empty list.
    template <class T>
    static T GetMinValue(const std::vector<T>& values);

    static std::vector<std::string> GetListByStr(const std::string& text, char separator);
    // Throws std::invalid_argument naming a piece that is not a number.
    static std::vector<float> GetListFloatByStr(const std::string& text, char separator);
    // Skips empty pieces; throws std::invalid_argument naming a piece that is not an integer.
    static std::vector<int> GetListIntByStr(const std::string& text, char separator);

    static bool InOffsetRange(float a, float b, float offset);
    // Distance in the horizontal plane (x and z).
    static float DistanceXZ(const glm::vec3& a, const glm::vec3& b);
    // Seconds to walk from `start` through every point of `path` at `speed` units a second.
    static float GetMoveTime(const glm::vec3& start, float speed,
                             const std::vector<glm::vec3>& path);
    static float GetMoveTime(const glm::vec3& start, const glm::vec3& end, float speed);

    // Appends every element of `source` as a T; throws std::bad_any_cast on another type.
    template <class T>
    static void ChangeListType(std::vector<T>& list, const std::vector<std::any>& source);

private:
    static void RequireParent(const engine::SceneObject* parent, const char* operation);
    template <class Values, class Compare>
    static int ExtremeIndex(const Values& values, Compare better);
};

template <class T>
void ToolManager::AddChildrenToList(std::vector<T*>& list, engine::SceneObject* parent) {
    RequireParent(parent, "AddChildrenToList");
    for (const auto& child : parent->children()) list.push_back(child->GetComponent<T>());
}

template <class T>
std::vector<T*> ToolManager::AddChildrenToArray(engine::SceneObject* parent) {
    std::vector<T*> out;
    AddChildrenToList(out, parent);
    return out;
}

template <class T>
std::stack<T*> ToolManager::AddChildrenToStack(engine::SceneObject* parent) {
    std::stack<T*> out;
    for (T* item : AddChildrenToArray<T>(parent)) out.push(item);
    return out;
}

template <class T>
std::queue<T*> ToolManager::AddChildrenToQueue(engine::SceneObject* parent) {
    std::queue<T*> out;
    for (T* item : AddChildrenToArray<T>(parent)) out.push(item);
    return out;
}

template <class T>
std::map<int, T*> ToolManager::AddChildrenToDictionary(engine::SceneObject* parent) {
    std::map<int, T*> out;
    int key = 1;
    for (T* item : AddChildrenToArray<T>(parent)) out[key++] = item;
    return out;
}

template <class Values, class Compare>
int ToolManager::ExtremeIndex(const Values& values, Compare better) {
    if (values.size() < 2) return -1;
    size_t best = 0;
    bool allEqual = true;
    for (size_t i = 1; i < values.size(); ++i) {
        if (!(values[i] == values[0])) allEqual = false;
        if (better(values[i], values[best])) best = i;
    }
    return allEqual ? -1 : static_cast<int>(best);
}

template <class Values>
int ToolManager::GetMaxValue(const Values& values) {
    using T = typename Values::value_type;
    return ExtremeIndex(values, [](const T& a, const T& b) { return a > b; });
}

template <class Values>
int ToolManager::GetMinValueIndex(const Values& values) {
    using T = typename Values::value_type;
    return ExtremeIndex(values, [](const T& a, const T& b) { return a < b; });
}

template <class T>
T ToolManager::GetMinValue(const std::vector<T>& values) {
    if (values.empty()) throw std::invalid_argument("GetMinValue: the list is empty");
    T smallest = values[0];
    for (const T& value : values) {
        if (value < smallest) smallest = value;
    }
    return smallest;
}

template <class T>
void ToolManager::ChangeListType(std::vector<T>& list, const std::vector<std::any>& source) {
    for (const std::any& item : source) list.push_back(std::any_cast<T>(item));
}
