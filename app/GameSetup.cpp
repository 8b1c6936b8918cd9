#include "app/GameSetup.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Framework/AD/SimulatedADHandler.h"
#include "Framework/Core/Mgr.h"
#include "Framework/Events/EvtDispatcher.h"
#include "Framework/Localization/LocalizationManager.h"
#include "Framework/UI/UIManager.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/io/PreferenceStore.h"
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
#include "game/state/SaveBackups.h"
#include "game/state/SaveRecovery.h"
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
            // A hidden system panel is kept for later but is not on screen.
            if (!panel->IsShown()) continue;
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
// The kinds of goods whose count on the floor differs from what the ledger says should exist.
nlohmann::json LedgerFaults(const BaseWorld& floor) {
    nlohmann::json faults = nlohmann::json::array();
    const auto alive = FloorReport::Alive();
    for (std::size_t k = 0; k < alive.size(); ++k) {
        const auto kind = static_cast<ResourcesType>(k);
        const long expected = floor.ledger.Expected(kind);
        if (alive[k] != expected) {
            faults.push_back(std::string(ResourcesTypeName(kind)) + ": " +
                             std::to_string(alive[k]) + " on the floor, " +
                             std::to_string(expected) + " booked");
        }
    }
    return faults;
}

// When the first frame in play came: wall time since the hooks were made (the start of the
// process, near enough) and game time. Headless frames do not wait, so the loading panel's hold,
// which counts game time, adds only the cost of its frames.
struct FirstPlayableFrame {
    std::chrono::steady_clock::time_point launched = std::chrono::steady_clock::now();
    std::optional<double> wallMilliseconds;
    double gameSeconds = 0;
};

// How many objects the scene holds, and the five names held most often: a count that keeps
// rising over a long run is something spawned and never taken back.
nlohmann::json SceneObjects() {
    std::map<std::string, long> byName;
    long total = 0;
    std::vector<const engine::SceneObject*> open;
    for (const auto& root : engine::World::Get().ActiveScene().roots()) open.push_back(root.get());
    while (!open.empty()) {
        const engine::SceneObject* object = open.back();
        open.pop_back();
        ++total;
        ++byName[object->name()];
        for (const auto& child : object->children()) open.push_back(child.get());
    }
    std::vector<std::pair<long, std::string>> most;
    for (const auto& [name, count] : byName) most.emplace_back(count, name);
    const std::size_t shown = std::min<std::size_t>(5, most.size());
    std::partial_sort(most.begin(), most.begin() + static_cast<long>(shown), most.end(),
                      std::greater<>());
    nlohmann::json top = nlohmann::json::object();
    for (std::size_t i = 0; i < shown; ++i) top[most[i].second] = most[i].first;
    return {{"total", total}, {"most", top}};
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
    auto firstPlayable = std::make_shared<FirstPlayableFrame>();
    GameHooks hooks;
    const bool dev = options.dev;
    const bool gallery = options.gallery;
    const bool tutorial = options.tutorial;
    // Set up at boot, so that a report folder that cannot be written fails the boot.
    auto autoplay = std::make_shared<AutoplayTicker>();
    std::optional<std::filesystem::path> reportDir;
    if (options.report) reportDir = *options.report;
    const bool autoplayOn = options.autoplay;
    hooks.boot = [counter, dev, gallery, tutorial, autoplay, autoplayOn, reportDir, firstPlayable] {
        {
            auto id = std::make_shared<engine::Engine::SystemId>(0);
            *id = engine::Engine::AddSystem(engine::FramePhase::EndOfFrame, [id, firstPlayable] {
                if (!Boot::IsInPlay()) return;
                firstPlayable->wallMilliseconds =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                              firstPlayable->launched)
                        .count();
                firstPlayable->gameSeconds = engine::Time::time();
                // Scripts that start the game wait for this line to know it is up.
                engine::Log::Info("First playable frame, " +
                                  std::to_string(std::lround(*firstPlayable->wallMilliseconds)) +
                                  " ms after launch");
                engine::Engine::RemoveSystem(*id);
            });
        }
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
        SaveRecovery::RestoreIfEmpty(engine::PreferenceStore::SharedFilePath(),
                                     SaveBackups::FolderOf(engine::Paths::PersistentDataDir()));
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
    hooks.summarize = [counter, autoplay, firstPlayable](nlohmann::json& out) {
        if (firstPlayable->wallMilliseconds) {
            out["first_playable_frame"] = {
                {"wall_ms", std::round(*firstPlayable->wallMilliseconds * 10.0) / 10.0},
                {"game_seconds", std::round(firstPlayable->gameSeconds * 1000.0) / 1000.0}};
        }
        if (autoplay->run) out["autoplay"] = autoplay->run->Summary();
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
        if (const BaseWorld* floor = BaseWorld::Inst()) {
            out["floor"] = FloorReport::ToJson(*floor);
            out["ledger_faults"] = LedgerFaults(*floor);
            out["scene_objects"] = SceneObjects();
        }
    };
    hooks.finish = [autoplay]() -> std::string {
        if (!autoplay->run) return {};
        return autoplay->run->Finish(engine::Paths::AssetsDir() / "report" / "progress-chart.gp");
    };
    return hooks;
}
