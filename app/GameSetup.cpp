#include "app/GameSetup.h"

#include <memory>

#include "Framework/AD/SimulatedADHandler.h"
#include "Framework/Events/EvtDispatcher.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "game/autoplay/AutoplayRun.h"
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

namespace {

// Counts the once-a-second ticks of the run for the summary line.
struct PassingSecondCounter {
    long count = 0;
    void OnPassingSecond(const EvtArgs&) { ++count; }
};

// Hands each game second in play to the autoplay run.
struct AutoplayTicker {
    std::unique_ptr<AutoplayRun> run;
    void OnPassingSecond(const EvtArgs&) {
        if (!run || !Boot::IsInPlay()) return;
        run->OnSecond(engine::Time::time(), DataStatic::CurrentWorld(),
                      DataStatic::GetTaskModel().get());
    }
};

}  // namespace

GameHooks MakeGameHooks(const CommandLineOptions& options) {
    if (options.seed) RandomUtils::Seed(*options.seed);
    BaseGameScene::SetDeveloperMode(options.dev);

    auto counter = std::make_shared<PassingSecondCounter>();
    GameHooks hooks;
    const bool dev = options.dev;
    // Set up at boot, so that a report folder that cannot be written fails the boot.
    auto autoplay = std::make_shared<AutoplayTicker>();
    std::optional<std::filesystem::path> reportDir;
    if (options.report) reportDir = *options.report;
    const bool autoplayOn = options.autoplay;
    hooks.boot = [counter, dev, autoplay, autoplayOn, reportDir] {
        EvtDispatcher::AddListener(
            Events::OnPassingSecond,
            engine::Bind(counter.get(), &PassingSecondCounter::OnPassingSecond));
        if (autoplayOn) {
            autoplay->run = std::make_unique<AutoplayRun>(reportDir);
            EvtDispatcher::AddListener(
                Events::OnPassingSecond,
                engine::Bind(autoplay.get(), &AutoplayTicker::OnPassingSecond));
        }
        engine::RegisterEngineContentTypes();
        SaveSetup::Install();
        DataStatic::Install(std::make_shared<EconomyState>());
        Boot::Start();
        // No ad network is reachable here: developer runs get the simulated adapter.
        if (dev) GameServices::UseSimulatedAds({});
    };
    hooks.summarize = [counter, autoplay](nlohmann::json& out) {
        if (autoplay->run) {
            out["autoplay"] = autoplay->run->Summary();
            const std::string problem =
                autoplay->run->Finish(engine::Paths::AssetsDir() / "report" / "progress-chart.gp");
            if (!problem.empty()) engine::Application::Fail(problem);
        }
        out["world"] = Boot::WorldId();
        out["scene"] = Boot::CurrentSceneName();
        out["passing_seconds"] = counter->count;
        out["data_dir"] = engine::Paths::PersistentDataDir().string();
        if (!Boot::IsInPlay()) return;
        out["coins"] = DataStatic::CurrentWorld().Coin();
        nlohmann::json tasks = nlohmann::json::array();
        if (auto model = DataStatic::GetTaskModel()) {
            for (const auto& task : model->tasks) tasks.push_back(task->id);
        }
        out["tasks"] = tasks;
        if (const BaseWorld* world = BaseWorld::Inst()) out["floor"] = FloorReport::ToJson(*world);
    };
    return hooks;
}
