// The order panel on its template over a world model: the view it chooses, the middle card
// first and the wrap of the arrows, rejecting (a second time counts nothing), accepting,
// cancelling and claiming through the model, the stock header that keeps its figures while
// open, the cooldown countdown and the offers that come when it ends, and the tip of a refused
// command.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Framework/Asset/AssetManager.h"
#include "Framework/Buff/BuffMgr.h"
#include "Framework/Core/Mgr.h"
#include "Framework/Core/SupportBehavior.h"
#include "Framework/FrameworkComponents.h"
#include "Framework/UI/TipPanel.h"
#include "Framework/UI/UIManager.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Pointer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScriptedInput.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/GameComponents.h"
#include "game/orders/OrderModel.h"
#include "game/orders/OrderPanel.h"
#include "game/orders/OrderPanelCom.h"
#include "game/orders/OrderTime.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

// Opens the order panel through a UI manager over the fixture's order model, presses its buttons
// or calls its callbacks, and reads back what is on screen: visible child names, texts, sliders
// and tips. Commands go from the panel to the model, and the tests check both the model's state
// and the view the panel turns to. The engine world, clock, screen and Mgr::uiMgr are global, so
// SetUp and TearDown set and clear them around each test. Stock and sleep have to be set before
// Open when a test depends on the first view.
class OrderPanelTest : public economy_test::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        engine::World::Reset();
        engine::Time::Reset();
        SupportBehavior::ResetForTests();
        // A fixed size gives the pointer test at the end a known layout to find its button in.
        engine::Screen::Set(450, 800);
        // The engine, framework and game types are all registered before any test opens a panel,
        // since the panel is built from a template that uses them.
        engine::RegisterEngineContentTypes();
        Kestrel::RegisterFrameworkComponents();
        RegisterGameComponents();
        BuffMgr::Inst().Init();
        ui.Init();
        // Global code reaches the UI through this pointer, so it is set only once the manager is
        // initialised.
        Mgr::uiMgr = &ui;
    }
    // Panels are closed while the engine world and the order model still exist. The global pointer
    // is cleared here because ui is a member and dies with the fixture.
    void TearDown() override {
        ui.ClearAll();
        Mgr::uiMgr = nullptr;
        engine::EventSystem::Reset();
        engine::World::Reset();
        SupportBehavior::ResetForTests();
        engine::Screen::Reset();
        EconomyFixture::TearDown();
    }

    OrderModel& orders() { return *world().orderModel; }
    // Sets the counts and does not add to them: white boxes go to warehouse 0 and color boxes to
    // warehouse 1.
    void Boxes(int white, int color) {
        world().warehouses[0]->SetResourcesNum(ResourcesType::WhiteBox, white);
        world().warehouses[1]->SetResourcesNum(ResourcesType::ColorBox, color);
    }
    // Init has already chosen the view, and drawn offers if it needed them, when this returns. The
    // reference is for this opening only; after a close the panel has to be opened again.
    OrderPanel& Open() {
        OrderPanel* panel = ui.Add<OrderPanel>(true);
        panel->Init(&orders());
        return *panel;
    }
    // Looks the panel up on every call, so it follows a panel that was closed and opened again. It
    // dereferences without a check, so a panel must be open.
    OrderPanelCom& view() { return *ui.Get<OrderPanel>()->m_panel; }
    // The names of the visible children of `node`.
    static std::vector<std::string> Shown(const engine::SceneObject* node) {
        std::vector<std::string> names;
        for (const auto& child : node->children()) {
            // Reads the child's own flag, so a child counts as shown even under a hidden parent.
            // Names come in child order, which the expected lists have to follow.
            if (child->activeSelf()) names.push_back(child->name());
        }
        return names;
    }
    // Runs whole engine frames, so buffs, resizing cards and the panel move on together. Rounding
    // keeps float error from losing a frame: 15.5 s gives 155.
    static void Seconds(float seconds) {
        const long frames = std::lround(seconds * 10);
        for (long i = 0; i < frames; ++i) engine::Engine::Tick(0.1f);
    }
    // Looks for an open tip first, so a missing one ends as a failed comparison and not as a null
    // dereference. The tests expect text keys here, such as OrderTipBusy.
    std::string TipText() {
        auto* tip = ui.Get<Kestrel::TipPanel>();
        return tip ? tip->m_panel->Info->text() : "";
    }

    // Declared before ui, which keeps its address: members are destroyed in reverse order, so the
    // asset manager outlives the UI manager.
    Kestrel::AssetManager assets{nullptr};
    Kestrel::UIManager ui{&assets, nullptr, Kestrel::eUIType::CanvasUI,
                          Kestrel::eUIMatchType::Dock};
};

TEST_F(OrderPanelTest, EmptyWarehousesShowTheEmptyViewAndDrawNoOffers) {
    Open();
    EXPECT_EQ(Shown(view().RootTra), (std::vector<std::string>{"TopRoot", "EmptyRoot"}));
    // Asking the model for offers without boxes would throw, so the unset list shows that the
    // panel looked at the stock first.
    EXPECT_FALSE(orders().orderList.has_value());
}

// The taps are played one character at a time on a newly opened panel, which starts on card 1;
// selected is the card expected after the last tap.
struct BrowseCase {
    const char* name;
    std::string taps;  // L left arrow, R right arrow, 0-2 a tap on that card
    int selected;
};

void PrintTo(const BrowseCase& c, std::ostream* os) {
    *os << c.name;
}

class OrderPanelBrowseTest : public OrderPanelTest,
                             public ::testing::WithParamInterface<BrowseCase> {};

// The arrows step around three cards: RR goes from 1 to 2 and wraps to 0, and 0L selects card 0
// and then wraps back to 2.
TEST_P(OrderPanelBrowseTest, TheMiddleCardComesFirstAndTheArrowsWrap) {
    Boxes(10, 0);
    OrderPanel& panel = Open();
    EXPECT_EQ(Shown(view().RootTra), (std::vector<std::string>{"TopRoot", "DataRoot"}));
    for (char tap : GetParam().taps) {
        if (tap == 'L') view().LeftBtn->Press();
        if (tap == 'R') view().RightBtn->Press();
        if (tap >= '0' && tap <= '2') {
            engine::Toggle* card = view().CardToggles[static_cast<std::size_t>(tap - '0')];
            // The selected card is not interactable, so a taps string must not name the card that
            // is already selected; "1" as the first tap would stop here.
            ASSERT_TRUE(card->IsInteractable()) << "an unselected card can be tapped";
            card->SetIsOn(true);
        }
    }
    const int selected = GetParam().selected;
    // The selection changes at once and is checked before any frame runs; the card sizes need time
    // to reach their end values.
    EXPECT_EQ(panel.SelectIndex, selected);
    Seconds(0.6f);  // the cards' resize
    // Dereferencing the optional is fine here because opening the panel with stock has drawn the
    // offers.
    const std::vector<OrderItem>& offers = *orders().orderList;
    for (int i = 0; i < 3; ++i) {
        engine::Toggle* card = view().CardToggles[static_cast<std::size_t>(i)];
        EXPECT_EQ(card->isOn(), i == selected) << "card " << i;
        EXPECT_EQ(card->IsInteractable(), i != selected) << "card " << i;
        const float size = card->sceneObject().GetComponent<engine::RectTransform>()->sizeDelta.x;
        EXPECT_FLOAT_EQ(size,
                        i == selected ? OrderPanel::kSelectedCardSize : OrderPanel::kCardSize);
        // Each card shows its own customer's picture.
        EXPECT_EQ(Shown(&card->sceneObject()),
                  (std::vector<std::string>{
                      "Picture" + std::to_string(offers[static_cast<std::size_t>(i)].ImageIndex)}));
    }
    const OrderItem& shown = offers[static_cast<std::size_t>(selected)];
    EXPECT_EQ(view().NeedNumTxt->text(), std::to_string(shown.OrderNum));
    EXPECT_EQ(view().ManagerCoinNumTxt->text(), std::to_string(shown.RewardMapCoinNum));
    EXPECT_EQ(Shown(view().PeopleIconsTra),
              (std::vector<std::string>{"Person" + std::to_string(shown.ImageIndex)}));
    // Only white boxes are in stock, so whichever card is selected asks for them.
    EXPECT_EQ(Shown(view().NeedIconsTra), (std::vector<std::string>{"WhiteBox"}));
    EXPECT_EQ(Shown(view().OrderStatesTra), (std::vector<std::string>{"Default"}));
}

INSTANTIATE_TEST_SUITE_P(Cards, OrderPanelBrowseTest,
                         ::testing::Values(BrowseCase{"Opened", "", 1},
                                           BrowseCase{"RightOfTheMiddle", "R", 2},
                                           BrowseCase{"RightWrapsFromTheLast", "RR", 0},
                                           BrowseCase{"LeftOfTheMiddle", "L", 0},
                                           BrowseCase{"LeftWrapsFromTheFirst", "LL", 2},
                                           BrowseCase{"ALeftAndARightCancel", "LR", 1},
                                           BrowseCase{"ATapOnACardSelectsIt", "2", 2},
                                           BrowseCase{"ArrowsGoOnFromATappedCard", "0L", 2}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(OrderPanelTest, RejectingTwiceCountsOnceAndTheThirdRejectionRestsTheDesk) {
    Boxes(10, 4);
    OrderPanel& panel = Open();
    std::vector<Events> raised;
    // Added after Open, so events raised while the panel opens are not counted.
    EvtDispatcher::AddListener(Events::OnOrderStateChange, [&](const EvtArgs&) {
        raised.push_back(Events::OnOrderStateChange);
    });
    // The panel opens on card 1, so this rejects the middle offer.
    view().RejectionBtn->Press();
    EXPECT_EQ((*orders().orderList)[1].OrderState, OrderState::Rejection);
    EXPECT_EQ(Shown(view().OrderStatesTra), (std::vector<std::string>{"Rejection"}));
    // The button is hidden now; a second tap reaching it anyway is refused with its reason.
    panel.RejectionBtnCB();
    EXPECT_EQ(TipText(), "OrderTipRejected");
    EXPECT_FALSE(orders().IsSleep());
    EXPECT_TRUE(raised.empty()) << "rejecting one offer changes only its state";

    // Moves from card 1 to card 0, since a rejected card stays selected until the player moves on.
    view().LeftBtn->Press();
    view().RejectionBtn->Press();
    view().LeftBtn->Press();  // wraps to card 2
    EXPECT_EQ(panel.SelectIndex, 2);
    view().RejectionBtn->Press();
    EXPECT_TRUE(orders().IsSleep());
    // Three rejections raise one state change: it belongs to the last, which leaves no open offer
    // and puts the desk to sleep.
    EXPECT_EQ(raised.size(), 1u);
    EXPECT_TRUE(BuffMgr::Inst().HasBuff<OrderTime>());
    EXPECT_EQ(Shown(view().RootTra), (std::vector<std::string>{"TopRoot", "CoolingRoot"}));
}

TEST_F(OrderPanelTest, AcceptingShowsTheOrderAloneUntilCancelledAndAfterReopening) {
    Boxes(0, 8);
    Open();
    // A copy, so the later checks do not depend on the model keeping its list after the accept.
    const OrderItem chosen = (*orders().orderList)[1];
    std::vector<Events> raised;
    for (Events e : {Events::OnOrderStart, Events::OnOrderRejection}) {
        // The event is captured by value because the loop variable ends with each pass, while
        // raised is shared so that both listeners write to one ordered list.
        EvtDispatcher::AddListener(e, [&raised, e](const EvtArgs&) { raised.push_back(e); });
    }
    view().AcceptBtn->Press();
    ASSERT_TRUE(orders().IsWorking());
    EXPECT_EQ(orders().GetOrderItem()->ToJson()["OrderNum"], chosen.OrderNum);
    // Used right after accepting and again on the reopened panel. It stays valid across the two
    // because view() finds the current panel each time.
    auto checkAccepted = [&] {
        EXPECT_FALSE(view().OrdersTra->activeSelf());
        EXPECT_FALSE(view().LeftBtn->sceneObject().activeSelf());
        EXPECT_FALSE(view().RightBtn->sceneObject().activeSelf());
        EXPECT_TRUE(view().CurrentSelect->sceneObject().activeSelf());
        EXPECT_EQ(Shown(&view().CurrentSelect->sceneObject()),
                  (std::vector<std::string>{"Picture" + std::to_string(chosen.ImageIndex)}));
        EXPECT_EQ(Shown(view().OrderStatesTra), (std::vector<std::string>{"Accept"}));
        EXPECT_EQ(Shown(view().NeedIconsTra), (std::vector<std::string>{"ColorBox"}));
    };
    checkAccepted();

    // Three of the boxes are on the car: the progress is read when the order is shown again.
    orders().shelfModel->SetResourcesNum(ResourcesType::ColorBox, 3);
    EXPECT_FLOAT_EQ(view().OrderProgressSld->value(), 0);
    // Closing and opening again makes the panel rebuild its view from the model, where the order
    // is still running.
    ui.Close<OrderPanel>(true, false);
    Open();
    checkAccepted();
    // The cast keeps the division in floating point: with 3 boxes loaded, an order for 4 shows
    // 0.75.
    EXPECT_FLOAT_EQ(view().OrderProgressSld->value(), 3.0f / static_cast<float>(chosen.OrderNum));

    // This button cancels the running order. Unlike rejecting an offer, that puts the desk to
    // sleep at once and raises OnOrderRejection.
    view().NextRejectionBtn->Press();
    EXPECT_FALSE(orders().IsWorking());
    EXPECT_TRUE(orders().IsSleep());
    EXPECT_EQ(raised, (std::vector<Events>{Events::OnOrderStart, Events::OnOrderRejection}));
    EXPECT_EQ(Shown(view().RootTra), (std::vector<std::string>{"TopRoot", "CoolingRoot"}));
}

TEST_F(OrderPanelTest, TheFinishTurnsTheOpenPanelToTheClaimWhichPaysAndRests) {
    Boxes(10, 0);
    OrderPanel& panel = Open();
    view().AcceptBtn->Press();
    // Read now, because the claim takes the order off the desk and the amount is needed
    // afterwards.
    const std::uint64_t reward = orders().GetOrderItem()->RewardCoinNum;
    ASSERT_GT(reward, 0u);
    // Claiming before the car is full is refused and says why.
    panel.CompletionBtnCB();
    EXPECT_EQ(TipText(), "OrderTipNotLoaded");
    EXPECT_TRUE(orders().IsWorking());
    // Closed here so that the null check at the end shows that the successful claim opened no tip
    // of its own.
    ui.Close<Kestrel::TipPanel>(true, false);

    // Only the model is told; the open panel has to turn to the claim view without a refresh from
    // the test.
    orders().OrderFinish();
    EXPECT_EQ(Shown(view().OrderStatesTra), (std::vector<std::string>{"Completion"}));
    EXPECT_TRUE(view().CompletionBtn->interactable());
    const double before = world().Coin();
    view().CompletionBtn->Press();
    // The balance must grow by exactly the order's reward, so neither a second payment nor a
    // missing one would pass.
    EXPECT_DOUBLE_EQ(world().Coin(), before + static_cast<double>(reward));
    EXPECT_FALSE(orders().IsWorking());
    EXPECT_TRUE(orders().IsSleep());
    EXPECT_EQ(Shown(view().RootTra), (std::vector<std::string>{"TopRoot", "CoolingRoot"}));
    EXPECT_EQ(ui.Get<Kestrel::TipPanel>(), nullptr);
}

TEST_F(OrderPanelTest, TheStockHeaderKeepsItsFiguresWhileOpen) {
    Boxes(5, 2);
    OrderPanel& panel = Open();
    // Kept for two comparisons: the slider must equal it after the stock changes and exceed it
    // once the header is read again.
    const float fill = view().StockSld->value();
    EXPECT_EQ(view().WhiteBoxNumTxt->text(), "5");
    EXPECT_EQ(view().ColorBoxNumTxt->text(), "2");
    EXPECT_EQ(view().ScaleTxt->text(), world().AllWarehouseScale());
    EXPECT_EQ(view().EstimatedMoneyTxt->text(), "0");
    // The estimate is always 0, so its coin row is not shown to the player.
    EXPECT_FALSE(view().EstimatedMoneyTxt->sceneObject().activeInHierarchy());
    EXPECT_GT(fill, 0);

    // The stock grows behind the open panel, and two seconds of frames show that no per-frame
    // update picks it up.
    Boxes(9, 6);
    Seconds(2);
    EXPECT_EQ(view().WhiteBoxNumTxt->text(), "5");
    EXPECT_EQ(view().ColorBoxNumTxt->text(), "2");
    EXPECT_FLOAT_EQ(view().StockSld->value(), fill);
    // Reads the stock again by hand, which shows that the figures above were old only because the
    // panel had not asked.
    panel.InitData();
    EXPECT_EQ(view().WhiteBoxNumTxt->text(), "9");
    EXPECT_EQ(view().ColorBoxNumTxt->text(), "6");
    EXPECT_GT(view().StockSld->value(), fill);
}

TEST_F(OrderPanelTest, TheCountdownRunsWhileAsleepAndNewOffersComeWhenItEnds) {
    Boxes(6, 0);
    // Asleep before the panel opens, so the stock of 6 boxes does not lead to offers yet.
    orders().Sleep();
    Open();
    EXPECT_EQ(Shown(view().RootTra), (std::vector<std::string>{"TopRoot", "CoolingRoot"}));
    EXPECT_EQ(view().TimeTxt->text(), "00:20");
    Seconds(5);
    EXPECT_EQ(view().TimeTxt->text(), "00:15");
    // Together with the first 5 s this makes 20.5 s, a few frames past the 20 s cooldown, so float
    // error cannot keep the desk asleep.
    Seconds(15.5f);
    EXPECT_FALSE(orders().IsSleep());
    EXPECT_EQ(Shown(view().RootTra), (std::vector<std::string>{"TopRoot", "DataRoot"}));
    // The panel was not reopened: waking alone draws the offers, and the selection starts on the
    // middle card.
    EXPECT_TRUE(orders().orderList.has_value());
    EXPECT_EQ(ui.Get<OrderPanel>()->SelectIndex, 1);
}

TEST_F(OrderPanelTest, ACommandTheModelRefusesGreysItsButtonAndATapTipsTheReason) {
    Boxes(10, 0);
    OrderPanel& panel = Open();
    // Another order starts while the offers are on screen.
    orders().SetOrder((*orders().orderList)[0]);
    view().AcceptBtn->Press();
    EXPECT_EQ(TipText(), "OrderTipBusy");
    // The three offers have different pictures, so an equal picture shows that offer 0 is still
    // the running order and card 1 did not replace it.
    EXPECT_EQ(orders().GetOrderItem()->ImageIndex, (*orders().orderList)[0].ImageIndex);
    ui.Close<Kestrel::TipPanel>(true, false);
    engine::Engine::Tick(0.016f);  // the closed tip leaves at the end of the frame

    // Showing the state again updates each button on its own: a running order blocks accepting but
    // not rejecting an offer.
    panel.RefreshState(OrderState::Default);
    EXPECT_FALSE(view().AcceptBtn->interactable());
    EXPECT_TRUE(view().RejectionBtn->interactable()) << "the offer itself may still be rejected";
    // A grey button still hears a real tap and says why.
    const auto at =
        engine::ScriptedInput::UiPoint("OrderPanel/Root/DataRoot/OrderStates/Default/Accept");
    // Stops the test if the path finds no button, because the point is dereferenced below.
    ASSERT_TRUE(at.has_value());
    // Goes through the pointer instead of Press, so the tap has to find the grey button on screen.
    // Down and up each get their own frame, as in a real tap.
    engine::Pointer::Feed({0, engine::PointerPhase::Down, *at});
    engine::Engine::Tick(0.016f);
    engine::Pointer::Feed({0, engine::PointerPhase::Up, *at});
    engine::Engine::Tick(0.016f);
    EXPECT_EQ(TipText(), "OrderTipBusy");
}

}  // namespace
