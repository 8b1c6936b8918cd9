// The main HUD on its template: the coin burst that credits the world in play once it lands,
// task claims from the HUD and from the task list, the speed-up gauge, and the order and task
// tips (the order button's badge among the badges' tree).
#include <gtest/gtest.h>

#include "Framework/Buff/BuffMgr.h"
#include "Framework/UI/TipPanel.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/WorldModel.h"
#include "game/orders/OrderModel.h"
#include "game/orders/OrderTime.h"
#include "game/panels/SpeedUpButton.h"
#include "game/panels/TaskPanel.h"
#include "game/panels/TaskPanelCom.h"
#include "game/ui/GreyButtonCom.h"
#include "game/ui/RedPointCom.h"
#include "game/ui/RedPointHandler.h"
#include "tests/game/panels/HudFixture.h"

namespace {

using hud_test::HudFixture;

// Drives the main HUD with taps, held presses and stepped frames, then compares what its widgets
// show with the models behind them. The helpers read the scene tree, the recorded events and the
// running tasks, so a test can tell a claim from its payment: the claim changes the task list at
// once, while its coins stay pending until they land. Two parameterized fixtures build on this one
// for the gauge's refill and the order states. The models, the time scale and the red points are
// shared state, so the order of steps within a test matters, as do the frames run between them.
class MainPanelTest : public HudFixture {
protected:
    // Flying coins under "TopRoot/Objs", not counting the hidden template.
    int FlyingCoins(MainPanel& hud) {
        int count = 0;
        for (const auto& child : hud.m_panel->MoneyObj->parent()->children()) {
            // A landed coin stays among the children until its destruction is carried out, so
            // coins already marked for it are left out.
            if (child.get() != hud.m_panel->MoneyObj && !child->IsPendingDestroy()) ++count;
        }
        return count;
    }
    int MoneyEvents() {
        // An entry counts when it begins with the event's name, as rfind from position 0 can match
        // only there; whatever follows the name is ignored.
        return static_cast<int>(std::count_if(events_.begin(), events_.end(), [](const auto& e) {
            return e.rfind("OnMoneyChange", 0) == 0;
        }));
    }
    std::vector<int> RunningIds() {
        std::vector<int> ids;
        for (const auto& t : tasks().tasks) ids.push_back(t->id);
        return ids;
    }
    static bool Shown(engine::Component* widget) { return widget->sceneObject().activeSelf(); }
    // An empty string stands for no open tip, so a comparison with a tip's text simply fails
    // instead of reading a null panel.
    std::string TipText() {
        auto* tip = ui.Get<Kestrel::TipPanel>();
        return tip ? tip->m_panel->Info->text() : std::string();
    }
};

TEST_F(MainPanelTest, AClaimFromTheHudPaysOnceWhenTheFifteenCoinsLand) {
    MainPanel* hud = OpenHud();
    MainPanelCom& view = *hud->m_panel;
    EXPECT_FALSE(Shown(view.TaskRewardBtn)) << "task 0 is not complete";
    EXPECT_FALSE(Shown(view.TaskTip));
    EXPECT_EQ(view.TaskScaleTxt->text(), "0/1");
    // This completes task 0, whose goal is one step: the progress goes from 0/1 to full and the
    // claim button appears.
    UnlockArea(3);
    ASSERT_TRUE(Shown(view.TaskRewardBtn));
    EXPECT_TRUE(Shown(view.TaskTip));
    EXPECT_FLOAT_EQ(view.TaskProgressSld->value(), 1.0f);

    // Read after the unlock, and the watch starts here too, so only the claim's own effect on the
    // balance and the events is measured.
    const double before = world().Coin();
    Watch({Events::OnMoneyChange});
    Tap(*view.TaskRewardBtn);
    // Claimed at once, paid later.
    EXPECT_EQ(RunningIds(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(hud->task, tasks().tasks.front().get());
    EXPECT_EQ(world().Coin(), before);
    // The reward of 100 waits in the HUD, outside the world's balance, until the flight ends.
    EXPECT_DOUBLE_EQ(hud->PendingCoins(), 100);

    Seconds(0.7f);
    EXPECT_EQ(FlyingCoins(*hud), MainPanel::kCoinCount);
    EXPECT_EQ(world().Coin(), before) << "the coins are still in the air";
    EXPECT_EQ(MoneyEvents(), 0);

    // By 1.2 s after the tap the coins have landed, and the whole reward is in the balance.
    Seconds(0.5f);
    EXPECT_DOUBLE_EQ(world().Coin(), before + 100);
    EXPECT_EQ(hud->CoinText(), world().CoinStr());
    // Two more seconds would show a second credit. The single money event proves that the fifteen
    // coins pay as one sum, not one by one.
    Seconds(2);
    EXPECT_DOUBLE_EQ(world().Coin(), before + 100);
    EXPECT_EQ(MoneyEvents(), 1);
    EXPECT_EQ(FlyingCoins(*hud), 0);
    EXPECT_DOUBLE_EQ(hud->PendingCoins(), 0);
}

TEST_F(MainPanelTest, TheCoinsGoToTheWorldInPlayWhenTheyLand) {
    MainPanel* hud = OpenHud();
    WorldModel& second = *DataStatic::worldModels[1];
    WorldModel& first = *DataStatic::worldModels[0];
    const double secondBefore = second.Coin();
    const double firstBefore = first.Coin();
    hud->ShowMoney({100, 100, 0}, 50);
    // World IDs start at 1 while the model list starts at 0, so ID 1 is worldModels[0]. The switch
    // comes after the coins took off, which separates the world at launch from the world at
    // landing.
    DataStatic::playerInfo.currentWorldID = 1;
    Seconds(1.5f);
    // Put back before the checks, so the shared player state is restored whether they pass or not.
    DataStatic::playerInfo.currentWorldID = 2;
    EXPECT_DOUBLE_EQ(first.Coin(), firstBefore + 50);
    EXPECT_DOUBLE_EQ(second.Coin(), secondBefore);
}

TEST_F(MainPanelTest, WithoutAHudOrWhenItClosesMidFlightTheCoinsArriveAtOnce) {
    UnlockArea(3);
    const double before = world().Coin();
    // The claim goes straight to the task model because no HUD is open to tap on.
    tasks().GetReward(0, 0, 0, *tasks().tasks.front());
    EXPECT_DOUBLE_EQ(world().Coin(), before + 100) << "no HUD: credited at once";

    MainPanel* hud = OpenHud();
    hud->ShowMoney({0, 0, 0}, 30);
    // Well inside the flight: the coins are still in the air at 0.7 s in the claim test above.
    Seconds(0.3f);
    ui.Close<MainPanel>(true, false);
    // 100 from the claim without a HUD plus the 30 that were in flight when the panel closed.
    EXPECT_DOUBLE_EQ(world().Coin(), before + 130);
    // Runs past the time the flight would have ended, so a landing that outlived the HUD would
    // show as a second 30.
    Seconds(2);
    EXPECT_DOUBLE_EQ(world().Coin(), before + 130) << "credited once";
}

TEST_F(MainPanelTest, AClaimFromTheTaskListRebuildsTheRowsAndPaysAfterTheFlight) {
    MainPanel* hud = OpenHud();
    Tap(*hud->m_panel->TaskBtn);
    TaskPanel* panel = ui.Get<TaskPanel>();
    ASSERT_NE(panel, nullptr);
    engine::SceneObject& list = panel->m_panel->DataRootImg->sceneObject();
    // Collects the task IDs in row order. Child 0 is the hidden template, so the scan starts at 1,
    // and rows marked for destruction are skipped because a rebuild can leave them in the list for
    // the rest of the frame.
    auto rowTasks = [&] {
        std::vector<int> ids;
        for (std::size_t i = 1; i < list.childCount(); ++i) {
            auto* row = list.GetChild(i)->GetComponent<BaseTaskCom>();
            if (!list.GetChild(i)->IsPendingDestroy() && row && row->task)
                ids.push_back(row->task->id);
        }
        return ids;
    };
    EXPECT_FALSE(list.GetChild(0)->activeSelf()) << "the template stays hidden";
    EXPECT_EQ(rowTasks(), (std::vector<int>{0, 1, 2}));

    // An unfinished task's button looks grey and says why when tapped.
    BaseTaskCom& first = *list.GetChild(1)->GetComponent<BaseTaskCom>();
    EXPECT_FALSE(first.RewardBtn->interactable());
    EXPECT_EQ(first.RewardBtn->GetComponent<engine::Image>()->spriteName(), "grey_btn_bg");
    Tap(*first.RewardBtn);
    EXPECT_EQ(RunningIds(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(TipText(), "TaskNotFinished\n0/1");
    ui.Close<Kestrel::TipPanel>(true, false);
    Frames(1);

    UnlockArea(3);
    Frames(1);
    // The same row object is read again: progress updates a row in place, and only a claim
    // rebuilds the list.
    EXPECT_TRUE(first.RewardBtn->interactable());
    EXPECT_NE(first.RewardBtn->GetComponent<engine::Image>()->spriteName(), "grey_btn_bg");
    EXPECT_EQ(first.ScaleTxt->text(), "1/1");
    const double before = world().Coin();
    // The claim replaces the rows, so the reference `first` must not be used after this tap.
    Tap(*first.RewardBtn);
    EXPECT_EQ(rowTasks(), (std::vector<int>{1, 2, 3})) << "the remaining tasks, then the new one";
    // The template plus three rows.
    EXPECT_EQ(list.childCount(), 4u) << "the old rows went at the end of the frame";
    EXPECT_EQ(panel->RowCount(), 3);
    EXPECT_EQ(world().Coin(), before);
    Seconds(1.2f);
    EXPECT_DOUBLE_EQ(world().Coin(), before + 100);
}

TEST_F(MainPanelTest, HoldingTheSpeedButtonRunsTwentyRealSecondsAtScaleThreeThenDropsWhileHeld) {
    MainPanel* hud = OpenHud();
    SpeedUpButton& button = *hud->m_panel->SpeedUpBtn;
    EXPECT_FLOAT_EQ(hud->m_panel->ProgressImg->fillAmount, 1.0f) << "a new HUD starts full";
    Down(button);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3.0f);
    EXPECT_TRUE(hud->m_panel->SpeedEffect->activeSelf());
    int frames = 1;
    // The frame limit, 50 s at 60 frames a second, ends the loop if the scale never drops; the
    // expected run is about 1200 frames.
    while (engine::Time::timeScale() == 3.0f && frames < 3000) {
        Frames(1);
        ++frames;
    }
    // 60 s of game time at three times 1/60 s a frame.
    EXPECT_NEAR(frames * kFrame, 20.0f, 0.1f);
    EXPECT_TRUE(button.isHeld());
    EXPECT_FALSE(hud->m_panel->SpeedEffect->activeSelf());
    EXPECT_LT(hud->m_panel->ProgressImg->fillAmount, 0.01f);
    // Gives the button time to return to its normal size although the finger is still down.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(button.transform().localScale.x, 1.0f);
    // Letting go after the gauge ran out must leave the scale at one.
    Up(button);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(MainPanelTest, ReleasingWithPowerLeftRestoresScaleOneAndTheButton) {
    MainPanel* hud = OpenHud();
    SpeedUpButton& button = *hud->m_panel->SpeedUpBtn;
    Down(button);
    Seconds(1);
    EXPECT_FLOAT_EQ(button.transform().localScale.x, MainPanel::kPressedScale);
    // One real second at scale three uses three of the 60 units: 60 - 3 = 57.
    EXPECT_NEAR(hud->Power, 57.0f, 0.2f);
    Up(button);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(button.transform().localScale.x, 1.0f);
    // The gauge gains one unit a second at scale one, so half a second brings it to about 57.5,
    // clear of the 0.2 tolerance above.
    EXPECT_GT(hud->Power, 57.0f) << "refilling again";
}

// A time scale and whether the gauge is expected to refill while it holds.
struct RefillCase {
    float timeScale;
    bool refills;
};

class GaugeRefillTest : public MainPanelTest, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(GaugeRefillTest, TheGaugeRefillsOnlyAtTimeScaleExactlyOne) {
    MainPanel* hud = OpenHud();
    hud->Power = 30;
    engine::Time::SetTimeScale(GetParam().timeScale);
    Frames(1);  // the scale takes effect from the next frame
    // Set again because the frame just run may still have refilled the gauge at the old scale.
    hud->Power = 30;
    Seconds(1);
    if (GetParam().refills) {
        EXPECT_NEAR(hud->Power, 31.0f, 0.02f);
        // The fill is the power over the full 60 units: 31 / 60 is about 0.517.
        EXPECT_NEAR(hud->m_panel->ProgressImg->fillAmount, 31.0f / 60, 1e-3);
    } else {
        EXPECT_FLOAT_EQ(hud->Power, 30.0f);
    }
}

// Besides the normal scale, the cases take one above it, one below it and a full stop, so neither
// "at most one" nor "at least one" would pass as the condition.
INSTANTIATE_TEST_SUITE_P(Scales, GaugeRefillTest,
                         ::testing::Values(RefillCase{1.0f, true}, RefillCase{3.0f, false},
                                           RefillCase{0.5f, false}, RefillCase{0.0f, false}));

TEST_F(MainPanelTest, AnEmptyGaugeIgnoresThePressAndSaysWhy) {
    MainPanel* hud = OpenHud();
    hud->Power = 0;
    // Power was written directly, so the view is brought up to date by hand; stepping a frame
    // instead could refill the gauge.
    hud->RefreshPowerProgress();
    EXPECT_FALSE(hud->m_panel->SpeedUpBtn->interactable()) << "grey while empty";
    Down(*hud->m_panel->SpeedUpBtn);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(TipText(), "SpeedUpEmpty");
}

// The first three flags choose the steps applied to the order model, the last two are what the HUD
// must then show. The name becomes the test's suffix.
struct OrderCase {
    const char* name;
    bool sleeping;
    bool accepted;
    bool finished;
    bool timerShown;
    bool tipShown;
};

class OrderStateTest : public MainPanelTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(OrderStateTest, TheTimerShowsWhileTheDeskSleepsAndTheTipWhenTheOrderIsComplete) {
    MainPanel* hud = OpenHud();
    OrderModel& orders = *world().orderModel;
    const OrderCase& c = GetParam();
    if (c.accepted) orders.SetOrder(OrderItem(ResourcesType::WhiteBox, 0, 3, 50, 0, ""));
    if (c.finished) orders.OrderFinish();
    if (c.sleeping) orders.SetIsSleep(true);
    // Raised after the last step, so the HUD reads the model in its final state whichever steps
    // the case applied.
    EvtDispatcher::Trigger(Events::OnOrderStateChange);
    EXPECT_EQ(Shown(hud->m_panel->OrderTimeTxt), c.timerShown);
    EXPECT_EQ(Shown(hud->m_panel->OrderTipImg), c.tipShown);
    // The tip is the order button's badge, and lights the badge's parent.
    EXPECT_EQ(hud->m_panel->OrderBadge->currentType == eRedPointType::Red, c.tipShown);
    EXPECT_EQ(RedPointHandler::IsNodeRed("Main"), c.tipShown);
}

INSTANTIATE_TEST_SUITE_P(States, OrderStateTest,
                         ::testing::Values(OrderCase{"idle", false, false, false, false, false},
                                           OrderCase{"accepted", false, true, false, false, false},
                                           OrderCase{"complete", false, true, true, false, true},
                                           OrderCase{"asleep", true, false, false, true, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(MainPanelTest, TheOrderBadgeGoesWithTheClaimAndLeavesNothingLitWhenTheHudCloses) {
    OrderModel& orders = *world().orderModel;
    orders.SetOrder(OrderItem(ResourcesType::WhiteBox, 0, 3, 50, 0, ""));
    orders.OrderFinish();
    // An order completed before the HUD opens shows at once.
    MainPanel* hud = OpenHud();
    ASSERT_TRUE(Shown(hud->m_panel->OrderTipImg));
    orders.OrderGetReward();
    EXPECT_FALSE(Shown(hud->m_panel->OrderTipImg));
    EXPECT_FALSE(RedPointHandler::IsNodeRed("Main"));

    // A second order is completed so that the badge is lit at the moment the HUD closes.
    orders.SleepFinish();
    orders.SetOrder(OrderItem(ResourcesType::WhiteBox, 0, 3, 50, 0, ""));
    orders.OrderFinish();
    ASSERT_TRUE(RedPointHandler::IsNodeRed("Main"));
    ui.Close<MainPanel>(true, false);
    // The closed HUD's widgets need a frame to be destroyed, and the badge's node goes with them.
    Frames(1);
    EXPECT_FALSE(RedPointHandler::IsNodeRed("Main"));
    EXPECT_FALSE(RedPointHandler::HasNode("Main/Order")) << "the button's widget is gone";
    // The order is still complete in the model, so a listener left behind would light the node
    // again.
    EvtDispatcher::Trigger(Events::OnOrderStateChange);  // nothing of the HUD answers
    EXPECT_FALSE(RedPointHandler::IsNodeRed("Main"));
}

TEST_F(MainPanelTest, FullWarehousesLightTheOrderButtonWithATipUntilABoxLeaves) {
    MainPanel* hud = OpenHud();
    EXPECT_FALSE(Shown(hud->m_panel->OrderFullTip));
    auto& warehouses = world().warehouses;
    ASSERT_EQ(warehouses.size(), 3u);
    for (std::size_t i = 0; i < warehouses.size(); ++i) {
        // Each warehouse holds 20 boxes: 20 + 20 + 19 leaves one slot of the 60.
        warehouses[i]->SetResourcesNum(ResourcesType::WhiteBox, i == 2 ? 19 : 20);
    }
    Frames(1);
    EXPECT_FALSE(Shown(hud->m_panel->OrderFullTip)) << "one slot is still free";
    // A box of another kind takes the last slot, which shows that the kinds share one capacity.
    warehouses[2]->SetResourcesNum(ResourcesType::ColorBox, 1);
    Frames(1);
    EXPECT_TRUE(Shown(hud->m_panel->OrderFullTip));
    EXPECT_TRUE(RedPointHandler::IsNodeRed("Main"));
    warehouses[0]->SetResourcesNum(ResourcesType::WhiteBox, 19);
    Frames(1);
    EXPECT_FALSE(Shown(hud->m_panel->OrderFullTip));
    EXPECT_FALSE(RedPointHandler::IsNodeRed("Main"));
}

TEST_F(MainPanelTest, ADeskAsleepAtStartWakesTenSecondsAfterTheHudOpens) {
    world().orderModel->SetIsSleep(true);
    MainPanel* hud = OpenHud();
    const OrderTime* timer = BuffMgr::Inst().GetBuff<OrderTime>();
    ASSERT_NE(timer, nullptr);
    // The tolerance covers the frames that opening the HUD has already used up.
    EXPECT_NEAR(timer->duration, OrderModel::kRestartSleepSeconds, 0.05f);
    EXPECT_TRUE(Shown(hud->m_panel->OrderTimeTxt));
    Seconds(2.5f);
    EXPECT_EQ(hud->m_panel->OrderTimeTxt->text(), timer->GetTimeStr());
    EXPECT_NE(hud->m_panel->OrderTimeTxt->text(), "00:10");

    // A HUD opened again while the timer runs leaves it alone.
    ui.Close<MainPanel>(true, false);
    Frames(1);
    // Copied as a number before the HUD opens again, since a restarted timer would be back at the
    // full ten seconds.
    const float left = BuffMgr::Inst().GetBuff<OrderTime>()->duration;
    OpenHud();
    EXPECT_NEAR(BuffMgr::Inst().GetBuff<OrderTime>()->duration, left, 0.05f);

    // 2.5 + 9 s is past the ten seconds. Had the second HUD restarted the timer, nine seconds
    // would not have been enough to wake the desk.
    Seconds(9);
    EXPECT_FALSE(world().orderModel->IsSleep());
    // The panel is looked up anew because `hud` points at the HUD that was closed.
    EXPECT_FALSE(Shown(ui.Get<MainPanel>()->m_panel->OrderTimeTxt));
}

TEST_F(MainPanelTest, TheFinishedTipFollowsEveryTaskRefreshButOnlyTheShownTaskMovesTheWidget) {
    MainPanel* hud = OpenHud();
    ASSERT_EQ(hud->task->id, 0);
    // Task 1 takes two finished orders, so the first event must not light the tip.
    EvtDispatcher::Trigger(Events::OnOrderFinish);
    EXPECT_FALSE(Shown(hud->m_panel->TaskTip));
    EvtDispatcher::Trigger(Events::OnOrderFinish);  // task 1 is complete
    EXPECT_TRUE(Shown(hud->m_panel->TaskTip));
    // The tip answers for any running task, but the button and the progress text belong to task 0,
    // which has not moved.
    EXPECT_FALSE(Shown(hud->m_panel->TaskRewardBtn));
    EXPECT_EQ(hud->m_panel->TaskScaleTxt->text(), "0/1");
}

TEST_F(MainPanelTest, WithTheChainUsedUpTheTaskWidgetHidesAndTheListIsEmpty) {
    TaskInfo& info = world().GetTaskInfo();
    info.currentTasks.clear();
    info.IsTaskAllFinish = true;
    // The model is replaced before the HUD opens, so the HUD finds no task to show from the start.
    DataStatic::player.taskModel = std::make_shared<TaskModel>(info);
    MainPanel* hud = OpenHud();
    EXPECT_EQ(hud->task, nullptr);
    EXPECT_FALSE(hud->m_panel->TaskTra->sceneObject().activeInHierarchy());
    EXPECT_FALSE(Shown(hud->m_panel->TaskTip));
    Tap(*hud->m_panel->TaskBtn);
    TaskPanel* panel = ui.Get<TaskPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->RowCount(), 0);
    // Only the hidden template is left.
    EXPECT_EQ(panel->m_panel->DataRootImg->sceneObject().childCount(), 1u);
    EXPECT_TRUE(Shown(panel->m_panel->EmptyTxt));
}

}  // namespace
