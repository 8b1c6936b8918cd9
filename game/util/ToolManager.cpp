// The shared tool behaviour.
#include "game/util/ToolManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <glm/geometric.hpp>
#include <memory>
#include <numeric>
#include <set>

#include "Framework/Core/Mgr.h"
#include "Framework/UI/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiCamera.h"

namespace {

// The error line the draws of distinct values write before they refuse the arguments.
constexpr const char* kWrongArguments = "参数不对！";

// Draws random indexes and values, switches or destroys children, runs delayed actions, and parses
// lists and measures distances. The weighted distinct draw repeats GetIndexByWeight, and the
// number lists are split by GetListByStr before ParsePiece converts each piece. Operations on
// children first pass through RequireParent. The delayed calls all end in an IDoAction coroutine
// started on this instance, which is why they are not static like the rest; the owner form and
// DestroyObj add a liveness check made when the delay is over.
bool Contains(const std::vector<int>& indexes, int index) {
    return std::find(indexes.begin(), indexes.end(), index) != indexes.end();
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Accepts a piece only if the whole trimmed text is one value, so "12abc" throws, as does "1.5"
// read as an int. The error quotes both the piece and the full text to make the bad entry easy to
// find.
template <class T>
T ParsePiece(const std::string& piece, const std::string& text, const char* kind) {
    const std::string trimmed = Trimmed(piece);
    T value{};
    const char* begin = trimmed.data();
    const char* end = begin + trimmed.size();
    // std::from_chars does not accept a leading plus sign, so it is stepped over here.
    if (!trimmed.empty() && *begin == '+') ++begin;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (trimmed.empty() || error != std::errc() || stop != end) {
        throw std::invalid_argument("\"" + piece + "\" in \"" + text + "\" is not " + kind);
    }
    return value;
}

}  // namespace

std::vector<int> ToolManager::getRandoms(int count, int min, int max) {
    // Widened before subtracting, since max - min can exceed the range of int.
    const std::int64_t possible = static_cast<std::int64_t>(max) - min;
    if (possible < count) {
        engine::Log::Error(kWrongArguments);
        throw std::invalid_argument("getRandoms: asked for " + std::to_string(count) +
                                    " distinct values from [" + std::to_string(min) + ", " +
                                    std::to_string(max) + "), which holds " +
                                    std::to_string(std::max<std::int64_t>(possible, 0)));
    }
    std::vector<int> out;
    std::set<int> taken;
    // Repeated values are dropped and drawn again, so the loop ends only because enough distinct
    // values were shown to exist. The closer count comes to the size of the range, the more draws
    // it takes.
    while (static_cast<int>(out.size()) < count) {
        const int value = RandomUtils::Range(min, max);
        if (taken.insert(value).second) out.push_back(value);
    }
    return out;
}

std::vector<int> ToolManager::getRandoms(int count, const std::vector<int>& weights) {
    // Only positive weights can be drawn, so these are the indexes available. Counting them first
    // keeps the loop below from waiting for an index that never comes.
    const auto positive =
        std::count_if(weights.begin(), weights.end(), [](int w) { return w > 0; });
    if (positive < count) {
        engine::Log::Error(kWrongArguments);
        throw std::invalid_argument("getRandoms: asked for " + std::to_string(count) +
                                    " distinct indexes from " + std::to_string(weights.size()) +
                                    " weights, of which " + std::to_string(positive) +
                                    " are positive");
    }
    std::vector<int> out;
    std::set<int> taken;
    while (static_cast<int>(out.size()) < count) {
        const int index = GetIndexByWeight(weights);
        if (taken.insert(index).second) out.push_back(index);
    }
    return out;
}

int ToolManager::GetIndexByWeight(const std::vector<int>& weights) {
    const std::int64_t total = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
    // Draws run from 1 to total. When the total is zero or less the range would be empty, so a
    // fixed 1 is used.
    const int draw = total > 0 ? RandomUtils::Range(1, static_cast<int>(total + 1)) : 1;
    int result = -1;
    std::int64_t before = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        // Each index owns the draws above before, up to and including before + weight. Weights {2,
        // 0, 3} give draws 1 and 2 to index 0 and 3 to 5 to index 2, while index 1 has an empty
        // span.
        if (before < draw && draw <= before + weights[i]) {
            result = static_cast<int>(i);
            break;
        }
        before += weights[i];
    }
    engine::Log::Debug(std::to_string(draw) + "--" + std::to_string(result));
    return result;
}

bool ToolManager::Probability(float percent) {
    // The draw is one of 0 to 99 and the comparison is strict, so 0 never succeeds, 100 always
    // does, and 25 succeeds for draws 0 to 24.
    return static_cast<float>(RandomUtils::Range(0, 100)) < std::clamp(percent, 0.0f, 100.0f);
}

int ToolManager::GetIndexByProbability(const std::vector<float>& percents) {
    const int draw = RandomUtils::Range(1, 101);
    int result = -1;
    std::int64_t before = 0;
    for (size_t i = 0; i < percents.size(); ++i) {
        // The shares need not add up to one. With {0.25, 0.5}, draws 1 to 25 give index 0, 26 to
        // 75 give index 1, and 76 to 100 leave -1.
        const std::int64_t after = before + static_cast<std::int64_t>(percents[i] * 100);
        if (before < draw && draw <= after) {
            result = static_cast<int>(i);
            break;
        }
        before = after;
    }
    engine::Log::Debug(std::to_string(draw) + "--" + std::to_string(result));
    return result;
}

// Shared guard that turns a null parent into an exception carrying the operation's name, before
// anything is dereferenced.
void ToolManager::RequireParent(const engine::SceneObject* parent, const char* operation) {
    if (parent == nullptr) throw std::invalid_argument(std::string(operation) + ": no parent");
}

void ToolManager::SetAllChildActiveState(engine::SceneObject* parent, bool isActive,
                                         const std::vector<int>& indexes) {
    RequireParent(parent, "SetAllChildActiveState");
    for (size_t i = 0; i < parent->childCount(); ++i) {
        const bool listed = Contains(indexes, static_cast<int>(i));
        parent->GetChild(i)->SetActive(listed ? !isActive : isActive);
    }
}

void ToolManager::SetSomeChildActiveState(engine::SceneObject* parent, bool isActive,
                                          const std::vector<std::string>& names) {
    RequireParent(parent, "SetSomeChildActiveState");
    for (const auto& child : parent->children()) {
        const bool listed = std::find(names.begin(), names.end(), child->name()) != names.end();
        child->SetActive(listed ? !isActive : isActive);
    }
}

void ToolManager::SetBehindChildActiveState(engine::SceneObject* parent, bool isActive,
                                            int startIndex) {
    RequireParent(parent, "SetBehindChildActiveState");
    for (size_t i = 0; i < parent->childCount(); ++i) {
        // The child at startIndex itself belongs to the front group; a startIndex of -1 puts all
        // children in the behind group.
        const bool behind = static_cast<int>(i) > startIndex;
        parent->GetChild(i)->SetActive(behind ? isActive : !isActive);
    }
}

void ToolManager::DestroyAllChild(engine::SceneObject* parent, const std::vector<int>& keep) {
    RequireParent(parent, "DestroyAllChild");
    // Going from last to first keeps the indexes still to be visited, and so their match with
    // keep, independent of children already handled. The test comes before the decrement, so the
    // unsigned index is never used below zero and a parent without children is skipped.
    for (size_t i = parent->childCount(); i-- > 0;) {
        if (!Contains(keep, static_cast<int>(i))) engine::Destroy(parent->GetChild(i));
    }
}

// The action is taken by value because the coroutine keeps its own copy across the wait, when the
// caller's variables may be gone.
engine::Routine ToolManager::IDoAction(float seconds, std::function<void()> action) {
    co_await engine::WaitForSeconds{seconds};
    if (action) action();
}

engine::Routine ToolManager::IDoAction(std::function<void()> action) {
    co_await engine::NextFrame{};
    if (action) action();
}

engine::RoutineId ToolManager::DoAction(float seconds, std::function<void()> action) {
    return StartRoutine(IDoAction(seconds, std::move(action)));
}

engine::RoutineId ToolManager::DoAction(std::function<void()> action) {
    return StartRoutine(IDoAction(std::move(action)));
}

engine::RoutineId ToolManager::DoAction(float seconds, const engine::Object* owner,
                                        std::function<void()> action) {
    // Only a weak reference to the owner's token is held, so waiting does not extend its life. A
    // null owner leaves it empty, and the action is then never run.
    std::weak_ptr<bool> alive =
        owner ? std::weak_ptr<bool>(owner->AliveToken()) : std::weak_ptr<bool>();
    return DoAction(seconds, [alive, action = std::move(action)] {
        // The token must still exist and also hold true; the check happens after the delay, not
        // when the action is scheduled.
        const auto token = alive.lock();
        if (token && *token && action) action();
    });
}

engine::RoutineId ToolManager::DestroyObj(float seconds, engine::SceneObject* obj) {
    // A Ref is captured instead of the raw pointer so that the delayed call can tell whether the
    // object was destroyed in the meantime.
    engine::Ref<engine::SceneObject> target(obj);
    return DoAction(seconds, [target] {
        if (target) engine::Destroy(target.get());
    });
}

std::vector<std::string> ToolManager::GetListByStr(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        // On the last piece at is npos, and substr cuts the oversized length to the end of the
        // text. Empty pieces are kept: "a,,b" gives three, and an empty text gives one.
        pieces.push_back(text.substr(start, at - start));
        if (at == std::string::npos) return pieces;
        start = at + 1;
    }
}

std::vector<float> ToolManager::GetListFloatByStr(const std::string& text, char separator) {
    std::vector<float> out;
    for (const std::string& piece : GetListByStr(text, separator)) {
        // Empty pieces are not skipped here, so "1,,2" or an empty text throws, unlike in the
        // integer version.
        out.push_back(ParsePiece<float>(piece, text, "a number"));
    }
    return out;
}

std::vector<int> ToolManager::GetListIntByStr(const std::string& text, char separator) {
    std::vector<int> out;
    for (const std::string& piece : GetListByStr(text, separator)) {
        // Only a piece with no characters is skipped; one made of spaces still reaches ParsePiece
        // and throws.
        if (piece.empty()) continue;
        out.push_back(ParsePiece<int>(piece, text, "an integer"));
    }
    return out;
}

bool ToolManager::InOffsetRange(float a, float b, float offset) {
    return std::fabs(a - b) <= offset;
}

float ToolManager::DistanceXZ(const glm::vec3& a, const glm::vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

float ToolManager::GetMoveTime(const glm::vec3& start, float speed,
                               const std::vector<glm::vec3>& path) {
    // Must come before path.front(), which needs at least one point.
    if (path.empty()) return 0.0f;
    // The first leg runs from start to the first point and the loop adds the rest: start (0,0,0)
    // with points (3,0,0) and (3,0,4) is 3 + 4 = 7 units, or 3.5 seconds at speed 2.
    float length = glm::distance(start, path.front());
    for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    return length / speed;
}

float ToolManager::GetMoveTime(const glm::vec3& start, const glm::vec3& end, float speed) {
    return glm::distance(start, end) / speed;
}

glm::vec3 ToolManager::GetUIPos(const glm::vec3& point) {
    Kestrel::UIManager* ui = Mgr::uiMgr;
    // Without a UI manager both UI arguments are null, and the overload below then returns the
    // screen point.
    return GetUIPos(point, engine::Camera::main(), ui ? ui->GetUICam() : nullptr,
                    ui ? ui->GetUIRoot() : nullptr);
}

glm::vec3 ToolManager::GetUIPos(const glm::vec3& point, const engine::Camera* worldCamera,
                                const engine::UiCamera* uiCamera,
                                const engine::SceneObject* uiRoot) {
    if (!worldCamera) return glm::vec3(0.0f);
    const glm::vec2 screen(worldCamera->WorldToScreenPoint(point));
    if (!uiCamera || !uiRoot) return {screen, 0.0f};
    glm::vec3 onRoot = uiCamera->ScreenToWorldPoint(screen);
    // The depth is replaced by the root's, so the result lies in the root's plane whatever z the
    // camera returned.
    onRoot.z = uiRoot->transform().position().z;
    return onRoot;
}
