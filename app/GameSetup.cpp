#include "app/GameSetup.h"

#include <memory>

#include "Framework/AD/SimulatedADHandler.h"
#include "Framework/Core/Mgr.h"
#include "Framework/Events/EvtDispatcher.h"
#include "Framework/Localization/LocalizationManager.h"
#include "Framework/UI/UIManager.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "engine/ui/ScriptedInput.h"
#include "engine/ui/UiRenderer.h"
#include "game/autoplay/AutoplayRun.h"
#include "game/data/Const.h"
#include "game/economy/EconomyState.h"
#include "game/economy/WorldModel.h"
#include "game/floor/BaseWorld.h"
#include "game/floor/FloorReport.h"
#include "game/panels/MainPanel.h"
#include "game/scene/BaseGameScene.h"
#include "game/scene/Boot.h"
#include "game/services/GameServices.h"
#include "game/state/DataStatic.h"
#include "game/state/SaveSetup.h"
#include "game/tasks/TaskModel.h"
#include "game/tasks/TutorialMgr.h"
#include "game/ui/WidgetGalleryPanel.h"
#include "game/util/RandomUtils.h"
#include "game/util/TimeUtils.h"

namespace {

// Counts the once-a-second ticks of the run for the summary line.
struct PassingSecondCounter {
    long count = 0;
    void OnPassingSecond(const EvtArgs&) { ++count; }
};

// The open panels in their order with their sorting layers, the coin text the HUD shows ("" with
// no HUD open), the HUD's speed-up gauge and the game speed, and the UI's draw calls for the
// last frame.
nlohmann::json UiSummary() {
    nlohmann::json ui;
    nlohmann::json panels = nlohmann::json::array();
    std::string coinText;
    if (Mgr::uiMgr) {
        if (const MainPanel* hud = Mgr::uiMgr->Get<MainPanel>()) {
            coinText = hud->CoinText();
            ui["speed_power"] = hud->Power;
        }
        for (Kestrel::UIObject* panel : Mgr::uiMgr->OpenPanels()) {
            panels.push_back({{"name", Kestrel::PanelTypeName(typeid(*panel))},
                              {"layer", panel->GetCurrentSortLayer()}});
        }
    }
    ui["panels"] = panels;
    ui["coin_text"] = coinText;
    ui["time_scale"] = engine::Time::timeScale();
    engine::UiMesh mesh;
    engine::UiRenderer::Build(mesh);
    ui["draw_calls"] = mesh.batches().size();
    ui["input_actions"] = engine::ScriptedInput::played();
    ui["gallery_presses"] = WidgetGalleryPanel::presses();
    return ui;
}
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
    Kestrel::LocalizationManager::SetDeviceLanguage(
        options.lang ? Kestrel::LanguageFromCode(*options.lang) : std::nullopt);
    if (options.startDate) {
        TimeUtils::SetClock(TimeUtils::ClockFrom(TimeUtils::GetDateTime(*options.startDate),
                                                 [] { return engine::Time::time(); }));
    }
    BaseGameScene::SetDeveloperMode(options.dev);

    auto counter = std::make_shared<PassingSecondCounter>();
    GameHooks hooks;
    const bool dev = options.dev;
    const bool gallery = options.gallery;
    const bool tutorial = options.tutorial;
    // Set up at boot, so that a report folder that cannot be written fails the boot.
    auto autoplay = std::make_shared<AutoplayTicker>();
    std::optional<std::filesystem::path> reportDir;
    if (options.report) reportDir = *options.report;
    const bool autoplayOn = options.autoplay;
    hooks.boot = [counter, dev, gallery, tutorial, autoplay, autoplayOn, reportDir] {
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
        Const::CheckSettings();
        SaveSetup::Install();
        SaveSetup::VerifyStore(true);
        DataStatic::Install(std::make_shared<EconomyState>());
        Boot::Start();
        // No ad network is reachable here: developer runs get the simulated adapter.
        if (dev) GameServices::UseSimulatedAds({});
        if (gallery) {
            // Opens once play has begun, over the HUD.
            auto id = std::make_shared<engine::Engine::SystemId>(0);
            *id = engine::Engine::AddSystem(engine::FramePhase::EndOfFrame, [id] {
                if (!Boot::IsInPlay() || !Mgr::uiMgr) return;
                Mgr::uiMgr->Add<WidgetGalleryPanel>(true);
                engine::Engine::RemoveSystem(*id);
            });
        }
        if (tutorial) {
            // The game itself never starts the introduction; this plays it once play begins.
            auto id = std::make_shared<engine::Engine::SystemId>(0);
            *id = engine::Engine::AddSystem(engine::FramePhase::EndOfFrame, [id] {
                if (!Boot::IsInPlay() || !Mgr::uiMgr) return;
                TutorialMgr::AddNewTutorial();
                engine::Engine::RemoveSystem(*id);
            });
        }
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
        out["seed"] = RandomUtils::CurrentSeed();
        out["save_failures"] = DataStatic::saveFailures.failures();
        out["data_dir"] = engine::Paths::PersistentDataDir().string();
        out["ui"] = UiSummary();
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
        if (const BaseWorld* floor = BaseWorld::Inst()) out["floor"] = FloorReport::ToJson(*floor);
    };
    return hooks;
}
