// The manager panel on its real template, opened through the panel manager and tapped through
// the pointer stream: the fresh panel's page and tabs, the animated tab switch, every purchase
// of its rows (bought, refused with the tip that says why), the tabs' badges, tree counts and a
// rebuilt panel.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Framework/Asset/AssetManager.h"
#include "Framework/Audio/AudioManager.h"
#include "Framework/Core/Mgr.h"
#include "Framework/FrameworkComponents.h"
#include "Framework/Localization/LocalizationManager.h"
#include "Framework/Pool/PoolManager.h"
#include "Framework/UI/TipPanel.h"
#include "Framework/UI/UIManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/input/Pointer.h"
#include "engine/io/Paths.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/GameComponents.h"
#include "game/economy/ProductionAreaModel.h"
#include "game/economy/StringUtils.h"
#include "game/economy/WorkerModel.h"
#include "game/panels/AreaItemCom.h"
#include "game/panels/WorkerDataItem.h"
#include "game/panels/WorkerDataItemCom.h"
#include "game/panels/WorkerPanel.h"
#include "game/panels/WorkerPanelCom.h"
#include "game/ui/PurchaseButtonCom.h"
#include "game/ui/RedPointCom.h"
#include "game/ui/RedPointHandler.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Tapping workers in the fixture tables: a level costs 99.5 + 100 lv (four level rows), the
// fourth worker 800 (five head-count rows); the second plot needs 5,000,000 held.
class WorkerPanelTest : public economy_test::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        RedPointHandler::Reset();
        engine::World::Reset();
        engine::Pointer::Reset();
        engine::EventSystem::Reset();
        engine::Screen::Set(450, 800);
        engine::RegisterEngineContentTypes();
        Kestrel::RegisterFrameworkComponents();
        RegisterGameComponents();
        loc.languageDic = Kestrel::ParseLanguageTable(
            ReadFile(std::filesystem::path(SOLEMILL_SOURCE_DIR) / "assets/Localization/en.txt"),
            "en.txt");
        Mgr::localizationMgr = &loc;
        ui.Init();
        Mgr::uiMgr = &ui;
        engine::EventSystem::Get();
        Kestrel::PoolManager::inst()->Dispose();
        engine::AudioSource::RegisterContentType();
        engine::AudioDevice::SetCurrent(&device);
        audio.Init();
        Mgr::audioMgr = &audio;
    }
    void TearDown() override {
        ui.ClearAll();
        Frame();
        Mgr::audioMgr = nullptr;
        Kestrel::PoolManager::inst()->Dispose();
        engine::AudioDevice::SetCurrent(nullptr);
        Mgr::uiMgr = nullptr;
        Mgr::localizationMgr = nullptr;
        engine::EventSystem::Reset();
        engine::Pointer::Reset();
        engine::World::Reset();
        engine::Screen::Reset();
        RedPointHandler::Reset();
        EconomyFixture::TearDown();
    }

    // Opens the panel as a tap on a plot does.
    WorkerPanel& Open() {
        panel = WorkerPanel::OpenFor(world());
        Frame();
        return *panel;
    }
    static void Frame(float dt = 1.0f / 60) { engine::Engine::Tick(dt); }
    static void Frames(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) Frame();
    }
    // A press and release at the middle of `o` on the screen, as a finger would.
    static void Tap(engine::SceneObject& o) {
        const glm::vec2 at = o.GetComponent<engine::RectTransform>()->ScreenCenter();
        engine::Pointer::Feed({0, engine::PointerPhase::Down, at});
        Frame();
        engine::Pointer::Feed({0, engine::PointerPhase::Up, at});
        Frame();
    }
    WorkerPanelCom& view() { return *panel->m_panel; }
    WorkerDataItemCom& spiralRow() { return *panel->workerItems.at(0); }
    std::string Tip() {
        auto* tip = ui.Get<Kestrel::TipPanel>();
        return tip ? tip->m_panel->Info->text() : std::string("(no tip)");
    }
    static bool Shown(const engine::Component* c) { return c->sceneObject().activeInHierarchy(); }
    // Whether the tab's badge shows its dot, and its node is lit.
    static bool Badge(const RedPointCom& badge) {
        const bool dot = badge.redPointGo->activeSelf();
        EXPECT_EQ(dot, RedPointHandler::IsNodeRed(badge.path)) << badge.path;
        return dot;
    }
    // Both groups at their level and head-count caps.
    void CapWorkers() {
        for (WorkerInfo* group : {&world().Info.SpiralWorker, &world().Info.RepairWorker}) {
            group->LV = 3;
            group->Num = 4;
        }
    }
    // Whether a purchase button looks usable (its normal sprite, not the grey one).
    static bool Looks(const engine::Button& b) {
        return b.GetComponent<PurchaseButtonCom>()->looksAllowed();
    }

    Kestrel::AssetManager assets{nullptr};
    Kestrel::UIManager ui{&assets, nullptr, Kestrel::eUIType::CanvasUI,
                          Kestrel::eUIMatchType::Dock};
    Kestrel::LocalizationManager loc{nullptr, 1};
    // Sounds go to the null device, which counts the starts of each clip.
    struct Ready : IMgr {
        void Init() override {}
        bool IsInited() override { return true; }
        bool CanSkip() override { return true; }
        void Dispose() override {}
    } ready;
    Kestrel::AssetManager audioAssets{&ready};
    Kestrel::AudioManager audio{&audioAssets, &ready};
    engine::NullAudioDevice device;
    WorkerPanel* panel = nullptr;
};

TEST_F(WorkerPanelTest, AFreshPanelShowsTheWorkerPageWithOneRowPerGroupAndPlot) {
    Open();
    EXPECT_TRUE(Shown(view().WorkerDataTra));
    EXPECT_FALSE(Shown(view().AreaDataTra));
    EXPECT_TRUE(Shown(view().WorkerInfoTxt));
    EXPECT_FALSE(Shown(view().AreaInfoTxt));
    EXPECT_EQ(view().WorkerTitleImg->transform().localScale, glm::vec3(1.0f));
    EXPECT_EQ(view().AreaTitleImg->transform().localScale, glm::vec3(0.8f));
    EXPECT_TRUE(Shown(view().WorkerTitle_SelectImg));
    EXPECT_FALSE(Shown(view().AreaTitle_SelectImg));

    ASSERT_EQ(panel->workerItems.size(), 2u);
    EXPECT_EQ(panel->areaItems.size(), world().productionAreasModels.size());
    EXPECT_FALSE(view().WorkerDataItemTra->sceneObject().activeSelf()) << "the template stays";
    // Each row shows the icon of its own group only.
    for (int id : {1, 2}) {
        WorkerDataItemCom& row = *panel->workerItems[static_cast<std::size_t>(id - 1)];
        EXPECT_EQ(row.workerModel->ID(), id);
        for (engine::RectTransform* icons : {row.SalaryIconsTra, row.NumIconsTra}) {
            for (std::size_t i = 0; i < icons->sceneObject().childCount(); ++i) {
                EXPECT_EQ(icons->sceneObject().GetChild(i)->activeSelf(), int(i) == id - 1)
                    << "row " << id << " icon " << i;
            }
        }
    }
    // Each group is headed by its kind, not by one word for both.
    EXPECT_EQ(panel->workerItems[1]->NameTxt->text(), "Repairers");
    WorkerDataItemCom& row = spiralRow();
    EXPECT_EQ(row.NameTxt->text(), "Tappers");
    EXPECT_EQ(row.SalaryLVTxt->text(), "1");
    EXPECT_EQ(row.SalaryMoneyTxt->text(), StringUtils::GetNumStr(199.5));
    EXPECT_EQ(row.MinSalaryTxt->text(), world().SpiralWorker->MinSalaryStr() + "/min");
    EXPECT_EQ(row.TimeTxt->text(), "3");
    EXPECT_EQ(row.NumberTxt->text(), "3/4");
    EXPECT_EQ(row.NumMoneyTxt->text(), StringUtils::GetNumStr(800.0));
    AreaItemCom& plot2 = *panel->areaItems.at(1);
    EXPECT_EQ(plot2.AreaNameTxt->text(), "Plot 2");
    EXPECT_EQ(plot2.IntactNumTxt->text(), "30/30");
    EXPECT_EQ(plot2.GrowNumTxt->text(), "0");
    // Rows are laid out one below the other.
    EXPECT_LT(panel->workerItems[1]->transform().localPosition.y,
              panel->workerItems[0]->transform().localPosition.y - 300);
}

TEST_F(WorkerPanelTest, ATouchOnThePlotTabAnimatesBothTabsOverHalfASecond) {
    Open();
    Tap(view().AreaTitleImg->sceneObject());
    EXPECT_TRUE(Shown(view().AreaDataTra));
    EXPECT_FALSE(Shown(view().WorkerDataTra));
    EXPECT_TRUE(Shown(view().AreaInfoTxt));
    EXPECT_TRUE(Shown(view().AreaTitle_SelectImg));
    EXPECT_FALSE(Shown(view().WorkerTitle_SelectImg));
    Frames(0.2f);
    const float growing = view().AreaTitleImg->transform().localScale.x;
    const float shrinking = view().WorkerTitleImg->transform().localScale.x;
    EXPECT_GT(growing, 0.8f);
    EXPECT_LT(growing, 1.0f);
    EXPECT_GT(shrinking, 0.8f);
    EXPECT_LT(shrinking, 1.0f);
    Frames(0.35f);
    EXPECT_FLOAT_EQ(view().AreaTitleImg->transform().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(view().WorkerTitleImg->transform().localScale.x, 0.8f);

    // A new tap on a plot rebuilds the panel on the worker page.
    Open();
    EXPECT_TRUE(Shown(view().WorkerDataTra));
    EXPECT_EQ(view().AreaTitleImg->transform().localScale, glm::vec3(0.8f));
    EXPECT_EQ(ui.OpenPanels().size(), 1u);
}

enum class Press { Level, Hire, Unlock };

struct PurchaseCase {
    const char* name;
    Press press;
    std::function<void(WorldModel&)> prepare;
    double coins;
    bool allowed;
    double coinsAfter;
    // The tip's text when refused (English table).
    std::string tip;
    // The sound of what the press did, none for a refusal (every press taps).
    std::string sound;
};

void PrintTo(const PurchaseCase& c, std::ostream* os) {
    *os << c.name;
}

class WorkerPanelPurchaseTest : public WorkerPanelTest,
                                public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(WorkerPanelPurchaseTest, AButtonBuysWhenAllowedAndOtherwiseLooksGreyAndSaysWhy) {
    const PurchaseCase& c = GetParam();
    if (c.prepare) c.prepare(world());
    world().Info.Coin = c.coins;
    Open();
    WorkerModel& spiral = *world().SpiralWorker;
    ProductionAreaModel& plot = *world().productionAreasModels.at(1);
    const int lv = spiral.workerInfo.LV, num = spiral.workerInfo.Num;
    engine::Button* button = c.press == Press::Level  ? spiralRow().SalaryBtn
                             : c.press == Press::Hire ? spiralRow().NumBtn
                                                      : panel->areaItems.at(1)->UnlockBtn;
    if (c.press == Press::Unlock) {
        Tap(view().AreaTitleImg->sceneObject());
        Frames(0.6f);
    }
    EXPECT_TRUE(button->interactable()) << "a grey button still takes the press that says why";
    EXPECT_EQ(Looks(*button), c.allowed);
    auto* look = dynamic_cast<engine::Image*>(button->targetGraphic.get());
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->spriteName(), c.allowed ? "btn_bg" : "grey_btn_bg");

    Tap(button->sceneObject());
    EXPECT_NEAR(world().Coin(), c.coinsAfter, 1e-6);
    const bool bought = c.allowed;
    switch (c.press) {
        case Press::Level:
            EXPECT_EQ(spiral.workerInfo.LV, lv + (bought ? 1 : 0));
            EXPECT_EQ(spiralRow().SalaryLVTxt->text(), std::to_string(spiral.workerInfo.LV));
            break;
        case Press::Hire:
            EXPECT_EQ(spiral.workerInfo.Num, num + (bought ? 1 : 0));
            EXPECT_EQ(spiralRow().NumberTxt->text(), std::to_string(spiral.workerInfo.Num) + "/" +
                                                         std::to_string(spiral.MaxNum()));
            break;
        case Press::Unlock:
            EXPECT_EQ(plot.IsUnlock(), bought);
            // Unlocked: the button goes and the unlocked mark shows at once.
            EXPECT_EQ(Shown(button), !bought);
            EXPECT_EQ(Shown(panel->areaItems.at(1)->UnlockIconImg), bought);
            break;
    }
    EXPECT_EQ(Tip(), bought ? "(no tip)" : c.tip);
    EXPECT_GE(device.StartsOf("tap"), 1) << "every press taps";
    EXPECT_EQ(device.StartsOf("levelup") + device.StartsOf("unlock"), c.sound.empty() ? 0 : 1);
    if (!c.sound.empty()) {
        EXPECT_EQ(device.StartsOf(c.sound), 1) << c.sound;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WorkerPanelPurchaseTest,
    ::testing::Values(PurchaseCase{"Level", Press::Level, nullptr, 500, true, 300.5, "", "levelup"},
                      PurchaseCase{"LevelShortOfCoins", Press::Level, nullptr, 198, false, 198,
                                   "Not enough coins.", ""},
                      PurchaseCase{"LevelAtTheCap", Press::Level,
                                   [](WorldModel& w) { w.Info.SpiralWorker.LV = 3; }, 1e9, false,
                                   1e9, "This level is at its maximum.", ""},
                      PurchaseCase{"Hire", Press::Hire, nullptr, 1000, true, 200, "", "levelup"},
                      PurchaseCase{"HireShortOfCoins", Press::Hire, nullptr, 799, false, 799,
                                   "Not enough coins.", ""},
                      PurchaseCase{"HireAtTheHeadCountCap", Press::Hire,
                                   [](WorldModel& w) { w.Info.SpiralWorker.Num = 4; }, 1e9, false,
                                   1e9, "No more workers can be hired.", ""},
                      PurchaseCase{"PlotUnlockTakesNoCoins", Press::Unlock, nullptr, 5e6, true, 5e6,
                                   "", "unlock"},
                      PurchaseCase{"PlotUnlockShortOfCoins", Press::Unlock, nullptr, 4999999.9,
                                   false, 4999999.9,
                                   "You need " + StringUtils::GetNumStr(5e6) +
                                       " coins in hand. Unlocking takes none of them.",
                                   ""}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(WorkerPanelTest, ButtonsFollowTheBalanceAndTreeCountsFollowTheTrees) {
    world().Info.Coin = 0;
    Open();
    EXPECT_FALSE(Looks(*spiralRow().SalaryBtn));
    world().SetCoin(199);  // the price 199.5 without its fraction
    EXPECT_TRUE(Looks(*spiralRow().SalaryBtn));
    EXPECT_FALSE(Looks(*spiralRow().NumBtn));

    ProductionAreaModel& plot = *world().productionAreasModels.at(0);
    plot.SetTreeState(0);
    plot.SetTreeState(1);
    plot.SetTreeState(1);
    AreaItemCom& row = *panel->areaItems.at(0);
    EXPECT_EQ(row.IntactNumTxt->text(), "28/30");
    EXPECT_EQ(row.GrowNumTxt->text(), "1");
}

TEST_F(WorkerPanelTest, EachTabShowsItsBadgeWhileItsPageHasAPurchaseTheBalanceAllows) {
    // A level 199.5 (199 in hand is enough), a hire 800, the second plot 5,000,000 held.
    struct Case {
        const char* name;
        bool workersCapped;
        double coins;
        bool workersLit;
        bool plotsLit;
    };
    for (const Case& c :
         {Case{"no coins", false, 0, false, false}, Case{"a level", false, 199, true, false},
          Case{"workers at their caps", true, 1e9, false, true},
          Case{"everything", false, 5e6, true, true},
          Case{"just short of the plot", true, 4999999.9, false, false}}) {
        SCOPED_TRACE(c.name);
        if (c.workersCapped) CapWorkers();
        world().Info.Coin = 0;
        Open();
        world().SetCoin(c.coins);
        EXPECT_EQ(Badge(*view().WorkerBadge), c.workersLit);
        EXPECT_EQ(Badge(*view().AreaBadge), c.plotsLit);
        EXPECT_EQ(RedPointHandler::IsNodeRed("Manager"), c.workersLit || c.plotsLit);
        world().Info.SpiralWorker.LV = world().Info.RepairWorker.LV = 0;
        world().Info.SpiralWorker.Num = world().Info.RepairWorker.Num = 3;
    }
}

TEST_F(WorkerPanelTest, BadgesFollowPurchasesAndLeaveNothingLitWhenThePanelCloses) {
    // The third hire costs 600 and the fourth 800, the levels are capped: 700 are left after the
    // hire, and as the coins go before the head count rises, the dearer next hire must put the
    // badge out.
    CapWorkers();
    world().Info.SpiralWorker.Num = 2;
    world().Info.Coin = 600 + 700;
    Open();
    ASSERT_TRUE(Badge(*view().WorkerBadge));
    Tap(spiralRow().NumBtn->sceneObject());
    ASSERT_EQ(world().Info.SpiralWorker.Num, 3);
    ASSERT_EQ(world().Coin(), 700);
    EXPECT_FALSE(Badge(*view().WorkerBadge));

    // The plot unlock takes no coins: only the unlock itself can put its badge out.
    world().SetCoin(5e6);
    ASSERT_TRUE(Badge(*view().AreaBadge));
    for (const auto& plot : world().productionAreasModels) plot->PurchaseUnlock(PurchaseStep::Buy);
    EXPECT_FALSE(Badge(*view().AreaBadge));

    // A tap on a plot rebuilds the panel in the frame the old one goes: the new tabs keep theirs.
    world().SetCoin(800 - world().Coin());
    Open();
    ASSERT_TRUE(Badge(*view().WorkerBadge));
    world().SetCoin(-1);
    EXPECT_FALSE(Badge(*view().WorkerBadge));
    world().SetCoin(1);
    EXPECT_TRUE(Badge(*view().WorkerBadge));

    Tap(view().CloseBtn->sceneObject());
    ASSERT_EQ(ui.Get<WorkerPanel>(), nullptr);
    Frame();
    EXPECT_FALSE(RedPointHandler::IsNodeRed("Manager"));
    EXPECT_FALSE(RedPointHandler::HasNode("Manager/Workers")) << "the tab's widget is gone";
    world().SetCoin(1e9);  // no listener of the closed panel is left to answer
    EXPECT_FALSE(RedPointHandler::IsNodeRed("Manager"));
}

TEST_F(WorkerPanelTest, AClosedPanelsRowsStopListening) {
    Open();
    Tap(view().CloseBtn->sceneObject());
    EXPECT_EQ(ui.Get<WorkerPanel>(), nullptr);
    Frame();
    // The rows are gone: events no longer reach them (the sanitizer would catch a stale one).
    const double before = world().Coin();
    world().SetCoin(1e6);
    world().productionAreasModels.at(0)->SetTreeState(0);
    EXPECT_EQ(world().Coin(), before + 1e6);
}

TEST_F(WorkerPanelTest, ATapBesideThePanelClosesIt) {
    Open();
    engine::Pointer::Feed({0, engine::PointerPhase::Down, {4, 4}});
    Frame();
    engine::Pointer::Feed({0, engine::PointerPhase::Up, {4, 4}});
    Frame();
    EXPECT_EQ(ui.Get<WorkerPanel>(), nullptr);
}

TEST_F(WorkerPanelTest, AWorkerRowOpensAsAPanelOfItsOwn) {
    auto* item = ui.Add<WorkerDataItem>(true);
    ASSERT_NE(item->m_panel, nullptr) << "the row behaviour is on the template's root";
    item->m_panel->Init(world().RepairWorker.get());
    EXPECT_EQ(item->m_panel->NumberTxt->text(), "2/4");
    EXPECT_TRUE(item->m_panel->NumIconsTra->sceneObject().GetChild(1)->activeSelf());
    item->CloseBtnCB();
    EXPECT_EQ(ui.Get<WorkerDataItem>(), nullptr);
}

}  // namespace
