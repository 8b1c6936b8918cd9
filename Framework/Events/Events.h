// The catalogue of game events raised through EvtDispatcher, with their names for log lines.
#pragma once

#include <cstdint>
#include <string_view>

enum class Events : std::int32_t {
    None = 0,
    RecordEvent = 1,
    OnSceneInit = 2,
    OnAppPause = 3,
    OnAppAwake = 4,
    OnAppQuit = 5,
    OnMeshChange = 6,
    OnPassingSecond = 7,
    OnTouchStart = 8,
    OnTouch = 9,
    OnTouchEnd = 10,
    OnTutorial = 11,
    OnTutorialFinish = 12,
    OnRefreshTaskUI = 13,
    OnCoinAnim = 14,
    OnOrderStateChange = 15,
    OnOrderStart = 16,
    OnOrderRejection = 17,
    OnOrderFinish = 18,
    OnOrderGetReward = 19,
    OnOrderSleepFinish = 20,
    OnOrderCarEnter = 21,
    OnOrderCarLeave = 22,
    OnMoneyChange = 23,
    OnRankAdd = 24,
    OnAreaUnlock = 25,
    OnTreeStateChange = 26,
    OnRubberNumChange = 27,
    OnWorkerAdd = 28,
    OnWorkerLVUp = 29,
    OnProductionAreaUnlock = 30,
    OnAreaTimeUp = 31,
    OnAreaSalaryUp = 32,
    OnFinishTask = 33,
    OnTaskGetReward = 34,
    OnSpiralWorkerFinishWork = 35,
    OnRepairWorkerFinishWork = 36,
    OnFinishRewardVideo = 37,
    OnRewardVideoReady = 38,
    ChangeLanguage = 39,
};

// Number of catalogued events; values run from 0 to EventsCount - 1.
inline constexpr int EventsCount = 40;

// The event's name as written in the catalogue, or its number for a value outside it (task data
// may configure any value).
std::string EventsName(Events evt);
