// The machine panel as a player uses it: a tap on a machine on the floor opens it, the buy and
// unlock buttons change the area model and the coins (refused purchases say why), the tabs
// switch areas, the income line says 0/min and why while the machine waits on a full shelf;
// opening it copies its widgets once and redraws never make more.
#include <gtest/gtest.h>

#include <set>

#include "Framework/UI/TipPanel.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/economy/BaseAreaModel.h"
#include "game/economy/StringUtils.h"
#include "game/floor/BaseArea.h"
#include "game/floor/BaseWorld.h"
#include "game/floor/FloorReport.h"
#include "game/floor/StallHint.h"
#include "game/panels/DataItemCom.h"
#include "game/panels/MachinePanel.h"
#include "game/ui/PurchaseButtonCom.h"
#include "game/ui/RedPointCom.h"
#include "game/ui/RedPointHandler.h"
#include "game/ui/TemplateChild.h"
#include "tests/game/panels/FloorPanelFixture.h"

namespace {

const std::string kItem1 = "MachinePanel/Root/DataRoot/DataItem1/";
const std::string kItem2 = "MachinePanel/Root/DataRoot/DataItem2/";

class MachinePanelTest : public panel_test::FloorPanelFixture {
protected:
    // "T tap-floor X Z" on the middle of area `id`.
    std::string TapArea(int id, double t = 0.1) {
        for (BaseArea* area : floor->world().Areas) {
            if (area->ID() != id) continue;
            const glm::vec3 p = area->transform().position();
            return std::to_string(t) + " tap-floor " + std::to_string(p.x) + " " +
                   std::to_string(p.z) + "\n";
        }
        ADD_FAILURE() << "no area " << id;
        return "";
    }
    MachinePanel* Panel() { return ui->Get<MachinePanel>(); }
    BaseAreaModel& Area(int id) { return *model().GetAreaModel(id); }
    // Coins the floor has paid out since it was built: machine cycles and tree jobs.
    double Earned() {
        const nlohmann::json report = FloorReport::ToJson(floor->world());
        double sum = report["plantation"]["coins"]["spiral"].get<double>() +
                     report["plantation"]["coins"]["repair"].get<double>();
        for (const auto& [id, area] : report["areas"].items()) sum += area["coins"].get<double>();
        return sum;
    }
    std::string TipText() {
        auto* tip = ui->Get<Kestrel::TipPanel>();
        return tip && tip->m_panel ? tip->m_panel->Info->text() : "";
    }
    // Whether tab `index` shows its badge's dot, and its node is lit.
    bool Badge(int index) {
        auto* badge = Panel()->Tab(index)->GetComponent<RedPointCom>();
        const bool dot = badge->redPointGo->activeSelf();
        EXPECT_EQ(dot, RedPointHandler::IsNodeRed(badge->path)) << badge->path;
        return dot;
    }
    static void CapSalary(BaseAreaModel& area) {
        area.Info.SalaryLV = area.Data.baseevolevel(area.Data.baseevolevel_size() - 1);
        area.GetSalaryIndex();
    }
    // Sets the balance to `coins` (OnMoneyChange).
    void Balance(double coins) { model().SetCoin(coins - model().Coin()); }
    // The balance after a purchase of `cost`, given the balance and earnings before it.
    void ExpectPaid(double coinsBefore, double earnedBefore, double cost) {
        EXPECT_NEAR(model().Coin(), coinsBefore - cost + (Earned() - earnedBefore), 1e-6);
    }
};

TEST_F(MachinePanelTest, ATapOnAMachineOpensItsGroupWithItSelected) {
    Play(TapArea(2));
    MachinePanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->AreaModels.size(), 2u);
    EXPECT_EQ(panel->AreaModels[0]->ID, 1);
    EXPECT_EQ(panel->AreaModels[1]->ID, 2);
    EXPECT_EQ(panel->CurrentIndex, 1);
    // The tabs are at their final sizes at once and stay there: no animation on opening.
    EXPECT_EQ(panel->TitleItems[0]->sizeDelta, glm::vec2(MachinePanel::kTabSize));
    EXPECT_EQ(panel->TitleItems[1]->sizeDelta, glm::vec2(MachinePanel::kSelectedTabSize));
    EXPECT_EQ(MachinePanel::kTabSize, 80.0f);
    EXPECT_EQ(MachinePanel::kSelectedTabSize, 105.0f);
    EXPECT_FALSE(panel->DataItems[0]->sceneObject().activeSelf());
    EXPECT_TRUE(panel->DataItems[1]->sceneObject().activeSelf());
    // The selected tab cannot be pressed; the other can (area 1 is the group's first).
    EXPECT_FALSE(panel->Tab(1)->interactable());
    EXPECT_TRUE(panel->Tab(0)->interactable());
    // Area 2 is locked in a new game: its item shows the unlock view with the held price.
    DataItemCom* item = panel->DataItem(1);
    EXPECT_TRUE(item->LockTra->sceneObject().activeSelf());
    EXPECT_FALSE(item->UnLockTra->sceneObject().activeSelf());
    EXPECT_EQ(item->UnlockMoneyTxt->text(), Area(2).UnlockCoat());
    EXPECT_EQ(item->NameTxt->text(), "Sole Machine B");
    EXPECT_EQ(item->LockInfoTxt->text(), "Making soles");

    // Pressing the first tab animates both tabs to their new sizes over half a second.
    Play("0.1 tap MachinePanel/Root/TopRoot/BtnList/TitleItem1\n");
    EXPECT_EQ(panel->CurrentIndex, 0);
    EXPECT_NE(panel->TitleItems[0]->sizeDelta, glm::vec2(MachinePanel::kSelectedTabSize));
    floor->Run(MachinePanel::kTabSeconds);
    EXPECT_EQ(panel->TitleItems[0]->sizeDelta, glm::vec2(MachinePanel::kSelectedTabSize));
    EXPECT_EQ(panel->TitleItems[1]->sizeDelta, glm::vec2(MachinePanel::kTabSize));
    EXPECT_TRUE(panel->DataItems[0]->sceneObject().activeSelf());
    EXPECT_FALSE(panel->DataItems[1]->sceneObject().activeSelf());
}

TEST_F(MachinePanelTest, ATapOnAMachineWhosePredecessorIsLockedDoesNothing) {
    // Group {3, 5}: the dyeing machine 5 opens only once print area 3 is unlocked.
    struct Case {
        bool printAreaUnlocked;
        bool opens;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.printAreaUnlocked);
        StartFloor(nlohmann::json::object());
        if (c.printAreaUnlocked) Area(3).Advance();
        Play(TapArea(5));
        ASSERT_EQ(Panel() != nullptr, c.opens);
        if (!c.opens) continue;
        EXPECT_EQ(Panel()->AreaModels[Panel()->CurrentIndex]->ID, 5);
    }
    // The first area of a group always opens, even locked; its locked successor's tab cannot
    // be pressed.
    StartFloor(nlohmann::json::object());
    Play(TapArea(3));
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->CurrentIndex, 0);
    EXPECT_FALSE(Panel()->Tab(1)->interactable());
    // Unlocking it opens the group: the tab states are applied again and the second tab can be
    // pressed, while the first stays selected.
    model().SetCoin(static_cast<double>(Area(3).Data.unlockcost()) - model().Coin());
    Play("0.1 tap " + kItem1 + "Data/Lock/UnlockBtn\n");
    EXPECT_TRUE(Area(3).IsUnlock());
    EXPECT_TRUE(Panel()->Tab(1)->interactable());
    EXPECT_FALSE(Panel()->Tab(0)->interactable());
    EXPECT_EQ(Panel()->CurrentIndex, 0);
}

TEST_F(MachinePanelTest, BuyingASalaryAndATimeLevelChangesTheModelAndTheCoins) {
    model().SetCoin(1000 - model().Coin());
    Play(TapArea(1));
    ASSERT_NE(Panel(), nullptr);
    BaseAreaModel& area = Area(1);
    DataItemCom* item = Panel()->DataItem(0);

    const int salaryLevel = area.CurrentSalaryLV();
    const double salaryCost = area.UpSalaryCoat();
    double coins = model().Coin(), earned = Earned();
    Play("0.1 tap " + kItem1 + "Data/UnLock/Item1/Btn\n");
    EXPECT_EQ(area.CurrentSalaryLV(), salaryLevel + 1);
    ExpectPaid(coins, earned, salaryCost);
    EXPECT_EQ(item->CurrentSalaryLVTxt->text(), "Lvl." + std::to_string(salaryLevel + 1));
    EXPECT_EQ(item->SalaryMoneyTxt->text(), StringUtils::GetNumStr(area.UpSalaryCoat()));

    const int timeLevel = area.CurrentTimeLV();
    const double timeCost = area.UpTimeCoat();
    coins = model().Coin();
    earned = Earned();
    Play("0.1 tap " + kItem1 + "Data/UnLock/Item2/Btn\n");
    EXPECT_EQ(area.CurrentTimeLV(), timeLevel + 1);
    ExpectPaid(coins, earned, timeCost);
    EXPECT_EQ(item->SpeedMoneyTxt->text(), StringUtils::GetNumStr(area.UpTimeCoat()));
    EXPECT_EQ(item->CurrentSpeedLVTxt->text(), "Lvl." + std::to_string(timeLevel + 1));
    EXPECT_EQ(item->IncomeTxt->text(), area.MinSalaryStr() + "/min");
    EXPECT_EQ(ui->Get<Kestrel::TipPanel>(), nullptr) << "allowed purchases show no tip";
}

TEST_F(MachinePanelTest, ASpeedLevelThatEvolvesRedrawsTheTargetInTheSameClick) {
    BaseAreaModel& area = Area(1);
    area.Info.TimeLV = area.NextTimeLV() - 1;
    const int nextTarget = area.Data.viewevolevel(1);
    // Exactly the price: the next level is out of reach right after.
    model().SetCoin(area.UpTimeCoat() - model().Coin());
    Play(TapArea(1));
    ASSERT_NE(Panel(), nullptr);
    DataItemCom* item = Panel()->DataItem(0);
    Play("0.1 tap " + kItem1 + "Data/UnLock/Item2/Btn\n");
    EXPECT_EQ(area.Rank(), 2);
    EXPECT_EQ(item->TargetLVTxt->text(), "Evolve: Lvl." + std::to_string(nextTarget));
    EXPECT_EQ(item->UpTimeBtn->GetComponent<engine::Image>()->spriteName(), "grey_btn_bg");
}

TEST_F(MachinePanelTest, UnlockingTheNextMachineTakesNoCoinsAndSwitchesItsView) {
    BaseAreaModel& next = Area(2);
    model().SetCoin(static_cast<double>(next.Data.unlockcost()) + 5 - model().Coin());
    Play(TapArea(2));
    ASSERT_NE(Panel(), nullptr);
    DataItemCom* item = Panel()->DataItem(1);
    auto* look = item->UnlockBtn->GetComponent<PurchaseButtonCom>();
    EXPECT_TRUE(look->looksAllowed());
    const double coins = model().Coin(), earned = Earned();
    Play("0.1 tap " + kItem2 + "Data/Lock/UnlockBtn\n");
    EXPECT_TRUE(next.IsUnlock());
    EXPECT_EQ(next.Rank(), 1);
    ExpectPaid(coins, earned, 0);
    EXPECT_FALSE(item->LockTra->sceneObject().activeSelf()) << "redrawn through OnRankAdd";
    EXPECT_TRUE(item->UnLockTra->sceneObject().activeSelf());
    EXPECT_TRUE(item->StarsImg->sceneObject().activeSelf());
}

TEST_F(MachinePanelTest, ARefusedPurchaseLooksGreySaysWhyAndChangesNothing) {
    struct Case {
        const char* name;
        bool atCap;
        const char* tip;
    };
    for (const Case c : {Case{"no coins", false, "Not enough coins."},
                         Case{"level cap", true, "This level is at its maximum."}}) {
        SCOPED_TRACE(c.name);
        StartFloor(nlohmann::json::object());
        BaseAreaModel& area = Area(1);
        if (c.atCap) {
            area.Info.SalaryLV = area.Data.baseevolevel(area.Data.baseevolevel_size() - 1);
            area.GetSalaryIndex();
            model().SetCoin(1e9);
        } else {
            model().SetCoin(-model().Coin());
        }
        Play(TapArea(1));
        ASSERT_NE(Panel(), nullptr);
        DataItemCom* item = Panel()->DataItem(0);
        auto* look = item->UpSalaryBtn->GetComponent<PurchaseButtonCom>();
        EXPECT_FALSE(look->looksAllowed());
        auto* image = item->UpSalaryBtn->GetComponent<engine::Image>();
        EXPECT_EQ(image->spriteName(), "grey_btn_bg");

        const int level = area.CurrentSalaryLV();
        const double coins = model().Coin(), earned = Earned();
        Play("0.1 tap " + kItem1 + "Data/UnLock/Item1/Btn\n");
        EXPECT_EQ(area.CurrentSalaryLV(), level);
        ExpectPaid(coins, earned, 0);
        EXPECT_EQ(TipText(), c.tip);
    }
    // Coins arriving turn a refused button back to its own look at once.
    Mgr::uiMgr->Close<Kestrel::TipPanel>(true, false);
    StartFloor(nlohmann::json::object());
    model().SetCoin(-model().Coin());
    Play(TapArea(1));
    auto* image = Panel()->DataItem(0)->UpTimeBtn->GetComponent<engine::Image>();
    EXPECT_EQ(image->spriteName(), "grey_btn_bg");
    model().SetCoin(1e6);
    EXPECT_EQ(image->spriteName(), "btn_bg");
}

TEST_F(MachinePanelTest, OpeningCopiesTheWidgetsOnceAndRedrawsMakeNoMore) {
    model().SetCoin(1e9);
    const std::uint64_t before = TemplateChild::copies();
    Play(TapArea(1));
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(TemplateChild::copies() - before, 4u) << "two tabs and two data items";
    const auto objects = Panel()->m_go->Descendants(true);
    const std::set<engine::SceneObject*> built(objects.begin(), objects.end());

    // Purchases, tab switches and money changes redraw in place.
    Play("0.1 tap " + kItem1 + "Data/UnLock/Item1/Btn\n0.3 tap " + kItem1 +
         "Data/UnLock/Item2/Btn\n0.5 tap MachinePanel/Root/TopRoot/BtnList/TitleItem2\n"
         "1.2 tap MachinePanel/Root/TopRoot/BtnList/TitleItem1\n");
    model().SetCoin(5);
    EXPECT_EQ(TemplateChild::copies() - before, 4u);
    const auto after = Panel()->m_go->Descendants(true);
    EXPECT_EQ(std::set<engine::SceneObject*>(after.begin(), after.end()), built);

    // A new tap builds a fresh panel: four more copies, the old panel gone.
    const engine::Ref<engine::SceneObject> old(Panel()->m_go.get());
    Play(TapArea(2));
    EXPECT_EQ(TemplateChild::copies() - before, 8u);
    EXPECT_EQ(old.get(), nullptr);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->CurrentIndex, 1);
}

TEST_F(MachinePanelTest, TheCloseButtonClosesThePanel) {
    Play(TapArea(1));
    ASSERT_NE(Panel(), nullptr);
    Play("0.1 tap MachinePanel/Root/TopRoot/Close\n");
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(MachinePanelTest, ATabShowsItsBadgeWhileItsAreaHasAPurchaseTheBalanceAllows) {
    // Group {1, 2}: area 1 unlocked, area 2 locked; group {3, 5}: both locked, 5 behind 3.
    struct Case {
        const char* name;
        int tappedArea;
        bool area1AtCaps;
        // The balance as a function of the group's areas.
        double (*coins)(BaseAreaModel& first, BaseAreaModel& second);
        bool firstLit;
        bool secondLit;
    };
    const Case cases[] = {
        {"no coins", 1, false, [](BaseAreaModel&, BaseAreaModel&) { return 0.0; }, false, false},
        {"one level but not the unlock", 1, false,
         [](BaseAreaModel& first, BaseAreaModel&) {
             return std::min(first.UpSalaryCoat(), first.UpTimeCoat());
         },
         true, false},
        {"the unlock", 1, false,
         [](BaseAreaModel& first, BaseAreaModel& second) {
             return std::max({first.UpSalaryCoat(), first.UpTimeCoat(),
                              static_cast<double>(second.Data.unlockcost())});
         },
         true, true},
        {"levels at their caps", 1, true, [](BaseAreaModel&, BaseAreaModel&) { return 1e12; },
         false, true},
        {"an unlock behind a locked area", 3, false,
         [](BaseAreaModel&, BaseAreaModel&) { return 1e12; }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartFloor(nlohmann::json::object());
        if (c.area1AtCaps) {
            CapSalary(Area(1));
            while (!Area(1).IsTimeMax()) ++Area(1).Info.TimeLV;
        }
        Play(TapArea(c.tappedArea));
        ASSERT_NE(Panel(), nullptr);
        ASSERT_FALSE(Area(2).IsUnlock());
        Balance(c.coins(*Panel()->AreaModels[0], *Panel()->AreaModels[1]));
        EXPECT_EQ(Badge(0), c.firstLit);
        EXPECT_EQ(Badge(1), c.secondLit);
        EXPECT_EQ(RedPointHandler::IsNodeRed(MachinePanel::kBadgeRoot), c.firstLit || c.secondLit);
    }
}

TEST_F(MachinePanelTest, BadgesFollowPurchasesAndLeaveNothingLitWhenThePanelCloses) {
    BaseAreaModel& area = Area(1);
    Play(TapArea(1));
    // Two speed levels' worth at the current price, the salary capped: the coins are taken
    // before the level is raised, and the dearer next level must put the badge out.
    CapSalary(area);
    const double price = area.UpTimeCoat();
    Balance(2 * price);
    ASSERT_TRUE(Badge(0));
    ASSERT_TRUE(area.PurchaseTimeLV(PurchaseStep::Buy).done);
    ASSERT_GT(area.UpTimeCoat(), model().Coin());
    EXPECT_FALSE(Badge(0));
    Balance(area.UpTimeCoat());
    EXPECT_TRUE(Badge(0));

    // A tap on another machine rebuilds the panel in the frame the old one goes, which is
    // destroyed at its end: the new tabs keep their badges.
    const engine::Ref<engine::SceneObject> old(Panel()->m_go.get());
    ASSERT_NE(MachinePanel::OpenFor(model(), 2), nullptr);
    floor->Step();
    ASSERT_EQ(old.get(), nullptr);
    Balance(0);
    EXPECT_FALSE(Badge(0));
    Balance(area.UpTimeCoat());
    EXPECT_TRUE(Badge(0));
    EXPECT_TRUE(RedPointHandler::IsNodeRed(MachinePanel::kBadgeRoot));

    Play("0.1 tap MachinePanel/Root/TopRoot/Close\n");
    ASSERT_EQ(Panel(), nullptr);
    EXPECT_FALSE(RedPointHandler::IsNodeRed(MachinePanel::kBadgeRoot));
    EXPECT_FALSE(RedPointHandler::HasNode("Machine/1")) << "the tab's widget is gone";
    Balance(1e12);  // no listener of the closed panel is left to answer
    EXPECT_FALSE(RedPointHandler::IsNodeRed(MachinePanel::kBadgeRoot));
}

TEST_F(MachinePanelTest, WhileTheMachineWaitsOnAFullShelfTheIncomeIsZeroAndSaysWhatFreesIt) {
    Play(TapArea(1));
    ASSERT_NE(Panel(), nullptr);
    BaseAreaModel& area = Area(1);
    const engine::Text& income = *Panel()->DataItem(0)->IncomeTxt;
    EXPECT_EQ(income.text(), area.MinSalaryStr() + "/min");
    // The fresh floor's sole shelf fills while Print Area A is locked.
    BaseArea& machine = *floor->world().Areas.front();
    for (int i = 0; i < 400 * 60 && !StallHint::IsStalled(machine); ++i) floor->Step();
    ASSERT_TRUE(StallHint::IsStalled(machine));
    floor->Step();
    EXPECT_EQ(income.text(), "0/min: unlock Print Area A");

    ASSERT_TRUE(Area(3).PurchaseUnlock(PurchaseStep::Buy).done);
    for (int i = 0; i < 60 * 60 && StallHint::IsStalled(machine); ++i) floor->Step();
    floor->Step();
    EXPECT_EQ(income.text(), area.MinSalaryStr() + "/min");
}

}  // namespace
