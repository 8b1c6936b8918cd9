#include "app/GameSetup.h"

#include <memory>

#include "Framework/AD/SimulatedADHandler.h"
#include "Framework/Events/EvtDispatcher.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "game/data/Const.h"
#include "game/economy/EconomyState.h"
#include "game/economy/WorldModel.h"
#include "game/floor/BaseWorld.h"
#include "game/floor/FloorReport.h"
#include "game/scene/BaseGameScene.h"
#include "game/scene/Boot.h"
#include "game/services/GameServices.h"
#include "game/state/DataStatic.h"
#include "game/state/SaveSetup.h"
#include "game/tasks/TaskModel.h"
#include "game/util/RandomUtils.h"
#include "game/util/TimeUtils.h"

namespace {

// Counts the once-a-second ticks of the run for the summary line.
struct PassingSecondCounter {
    long count = 0;
    void OnPassingSecond(const EvtArgs&) { ++count; }
};

}  // namespace

GameHooks MakeGameHooks(const CommandLineOptions& options) {
    if (options.seed) RandomUtils::Seed(*options.seed);
    if (options.startDate) {
        TimeUtils::SetClock(TimeUtils::ClockFrom(TimeUtils::GetDateTime(*options.startDate),
                                                 [] { return engine::Time::time(); }));
    }
    BaseGameScene::SetDeveloperMode(options.dev);

    auto counter = std::make_shared<PassingSecondCounter>();
    GameHooks hooks;
    const bool dev = options.dev;
    hooks.boot = [counter, dev] {
        EvtDispatcher::AddListener(
            Events::OnPassingSecond,
            engine::Bind(counter.get(), &PassingSecondCounter::OnPassingSecond));
        engine::RegisterEngineContentTypes();
        Const::CheckSettings();
        SaveSetup::Install();
        SaveSetup::VerifyStore(true);
        DataStatic::Install(std::make_shared<EconomyState>());
        Boot::Start();
        // No ad network is reachable here: developer runs get the simulated adapter.
        if (dev) GameServices::UseSimulatedAds({});
    };
    hooks.summarize = [counter](nlohmann::json& out) {
        out["world"] = Boot::WorldId();
        out["scene"] = Boot::CurrentSceneName();
        out["passing_seconds"] = counter->count;
        out["seed"] = RandomUtils::CurrentSeed();
        out["save_failures"] = DataStatic::saveFailures.failures();
        out["data_dir"] = engine::Paths::PersistentDataDir().string();
        if (!Boot::IsInPlay()) return;
        const WorldModel& model = DataStatic::CurrentWorld();
        out["coins"] = model.Coin();
        // What the unlocked areas earn at their levels: the salary formulas in one figure.
        double incomePerMinute = 0;
        for (const auto& area : model.Areas) {
            if (area->IsUnlock()) incomePerMinute += area->MinSalary();
        }
        out["income_per_minute"] = incomePerMinute;
        nlohmann::json tasks = nlohmann::json::array();
        if (auto taskModel = DataStatic::GetTaskModel()) {
            for (const auto& task : taskModel->tasks) tasks.push_back(task->id);
        }
        out["tasks"] = tasks;
        if (const BaseWorld* world = BaseWorld::Inst()) out["floor"] = FloorReport::ToJson(*world);
    };
    return hooks;
}
