// Names of the game events.
#include "Framework/Events/Events.h"

#include <array>
#include <string>

namespace {

// Indexed by the enum value, so the order must match Events exactly: entry 5 is "OnAppQuit"
// because Events::OnAppQuit is 5. A name inserted here alone shifts those after it. Too many names
// fail to compile, but too few compile and leave empty names at the end.
constexpr std::array<std::string_view, EventsCount> kNames = {
    "None",
    "RecordEvent",
    "OnSceneInit",
    "OnAppPause",
    "OnAppAwake",
    "OnAppQuit",
    "OnMeshChange",
    "OnPassingSecond",
    "OnTouchStart",
    "OnTouch",
    "OnTouchEnd",
    "OnTutorial",
    "OnTutorialFinish",
    "OnRefreshTaskUI",
    "OnCoinAnim",
    "OnOrderStateChange",
    "OnOrderStart",
    "OnOrderRejection",
    "OnOrderFinish",
    "OnOrderGetReward",
    "OnOrderSleepFinish",
    "OnOrderCarEnter",
    "OnOrderCarLeave",
    "OnMoneyChange",
    "OnRankAdd",
    "OnAreaUnlock",
    "OnTreeStateChange",
    "OnRubberNumChange",
    "OnWorkerAdd",
    "OnWorkerLVUp",
    "OnProductionAreaUnlock",
    "OnAreaTimeUp",
    "OnAreaSalaryUp",
    "OnFinishTask",
    "OnTaskGetReward",
    "OnSpiralWorkerFinishWork",
    "OnRepairWorkerFinishWork",
    "OnFinishRewardVideo",
    "OnRewardVideoReady",
    "ChangeLanguage",
};

}  // namespace

std::string EventsName(Events evt) {
    const auto value = static_cast<std::int32_t>(evt);
    // Checked before the cast, as a negative value would become a huge index. 39 gives
    // "ChangeLanguage", 40 gives "40".
    if (value < 0 || value >= EventsCount) return std::to_string(value);
    return std::string(kNames[static_cast<std::size_t>(value)]);
}
