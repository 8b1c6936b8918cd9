// The player's order commands as a table of (desk state, command) -> (answer, refusal, what
// carrying it out did): asking changes nothing, and Buy does exactly what the answer said.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "Framework/Localization/LocalizationManager.h"
#include "game/orders/OrderModel.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

// Runs every row of the table through one check: the row's prepare function brings the desk to a
// state, then Carry sends the same command twice, first with the Ask step and then with Buy. The
// Ask answer is compared with the row, and the Buy answer with the Ask answer. Ask has to leave
// the saved order record as it was, so Buy starts from the state the row prepared. A separate test
// looks up the text key of each refusal in the English language table.
enum class Command { Accept, Reject, Cancel, Claim };

struct Case {
    const char* name;
    // Null leaves the desk as the fixture made it, with no offers drawn; the test checks for null
    // before calling.
    std::function<void(OrderModel&)> prepare;
    Command command;
    int index;  // the offer, for accept and reject
    // None means the command must be allowed; any other value has to come back from Ask and Buy
    // alike.
    OrderRefusal refusal;
    // Raised by Buy, in order.
    std::vector<std::string> events;
    // Both flags are read after Buy, so a refused row repeats the state its preparation left:
    // AcceptWhileAsleep expects sleepsAfter to be true.
    bool sleepsAfter;
    bool workingAfter;
};

// GoogleTest finds this overload through the namespace of its argument and prints the name instead
// of the bytes of the struct, so it has to stay in the same namespace as Case.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Only accept and reject take the index; rows that cancel or claim pass 0 as a filler.
OrderAnswer Carry(OrderModel& orders, Command command, int index, PurchaseStep step) {
    switch (command) {
        case Command::Accept:
            return orders.PurchaseAccept(index, step);
        case Command::Reject:
            return orders.PurchaseReject(index, step);
        case Command::Cancel:
            return orders.PurchaseCancel(step);
        case Command::Claim:
            return orders.PurchaseClaim(step);
    }
    // Reached only by a value outside the enum; it keeps a return on every path.
    return {};
}

// The first call draws the offers and the model keeps them, so the returned list can be dropped
// here.
void Offers(OrderModel& o) {
    o.GetOrderItems();
}
// Takes offer 0, so a row that then accepts offer 1 meets a desk busy with a different order.
void Running(OrderModel& o) {
    Offers(o);
    o.PurchaseAccept(0, PurchaseStep::Buy);
}
// OrderFinish is ignored while no order runs, so the accept has to come first.
void Loaded(OrderModel& o) {
    Running(o);
    o.OrderFinish();
}
// Offers are drawn before the sleep, so a refusal cannot come from a missing offer.
void Asleep(OrderModel& o) {
    Offers(o);
    o.Sleep();
}
// Rejects index 1, not 0, so the rows that build on it also pass index 1.
void RejectFirst(OrderModel& o) {
    Offers(o);
    o.PurchaseReject(1, PurchaseStep::Buy);
}
// Leaves offer 1 as the only open one; rejecting it next sends the desk to sleep.
void RejectTwo(OrderModel& o) {
    Offers(o);
    o.PurchaseReject(0, PurchaseStep::Buy);
    o.PurchaseReject(2, PurchaseStep::Buy);
}

class OrderCommandsTest : public economy_test::EconomyFixture,
                          public ::testing::WithParamInterface<Case> {};

TEST_P(OrderCommandsTest, AnswerAndCommandAgree) {
    const Case& c = GetParam();
    // Stocked before prepare runs, because drawing offers from empty warehouses throws.
    world().warehouses[0]->SetResourcesNum(ResourcesType::WhiteBox, 10);
    OrderModel& orders = *world().orderModel;
    if (c.prepare) c.prepare(orders);
    const std::string before = world().Info.orderInfo.ToJson().dump();
    // Listening starts after prepare, so events raised by the preparation, such as the order start
    // in Running, do not reach events_.
    Watch({Events::OnOrderStart, Events::OnOrderStateChange, Events::OnOrderRejection,
           Events::OnOrderGetReward});

    const OrderAnswer asked = Carry(orders, c.command, c.index, PurchaseStep::Ask);
    EXPECT_EQ(asked.allowed, c.refusal == OrderRefusal::None);
    EXPECT_EQ(asked.refusal, c.refusal);
    EXPECT_FALSE(asked.done);
    EXPECT_TRUE(events_.empty()) << "asking changes nothing";
    EXPECT_EQ(world().Info.orderInfo.ToJson().dump(), before);

    // A refused Buy must report done as false and give the same refusal as Ask, and every refused
    // row expects an empty event list.
    const OrderAnswer bought = Carry(orders, c.command, c.index, PurchaseStep::Buy);
    EXPECT_EQ(bought.done, asked.allowed);
    EXPECT_EQ(bought.refusal, asked.refusal);
    EXPECT_EQ(events_, c.events);
    EXPECT_EQ(orders.IsSleep(), c.sleepsAfter);
    EXPECT_EQ(orders.IsWorking(), c.workingAfter);
}

// The lists are compared in order, so the start has to be raised before the state change.
const std::vector<std::string> kStart = {"OnOrderStart", "OnOrderStateChange"};
const std::vector<std::string> kRest = {"OnOrderStateChange"};

// A draw gives three offers, so index 3 is the first one past the end. The lambda turns each name
// into part of a test name, which means names must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Desk, OrderCommandsTest,
    ::testing::Values(
        Case{"AcceptAnOffer", Offers, Command::Accept, 1, OrderRefusal::None, kStart, false, true},
        Case{"AcceptWithoutOffers",
             nullptr,
             Command::Accept,
             1,
             OrderRefusal::NoOffer,
             {},
             false,
             false},
        Case{"AcceptBeyondTheOffers",
             Offers,
             Command::Accept,
             3,
             OrderRefusal::NoOffer,
             {},
             false,
             false},
        Case{"AcceptWhileAsleep",
             Asleep,
             Command::Accept,
             1,
             OrderRefusal::Sleeping,
             {},
             true,
             false},
        Case{"AcceptWhileAnotherRuns",
             Running,
             Command::Accept,
             1,
             OrderRefusal::Busy,
             {},
             false,
             true},
        Case{"AcceptARejectedOffer",
             RejectFirst,
             Command::Accept,
             1,
             OrderRefusal::AlreadyRejected,
             {},
             false,
             false},
        Case{"RejectAnOffer", Offers, Command::Reject, 1, OrderRefusal::None, {}, false, false},
        Case{"RejectTheSameOfferAgain",
             RejectFirst,
             Command::Reject,
             1,
             OrderRefusal::AlreadyRejected,
             {},
             false,
             false},
        Case{"RejectTheLastOfferRestsTheDesk", RejectTwo, Command::Reject, 1, OrderRefusal::None,
             kRest, true, false},
        Case{"RejectWithoutOffers",
             nullptr,
             Command::Reject,
             0,
             OrderRefusal::NoOffer,
             {},
             false,
             false},
        Case{"CancelWhileLoading",
             Running,
             Command::Cancel,
             0,
             OrderRefusal::None,
             {"OnOrderStateChange", "OnOrderRejection"},
             true,
             false},
        Case{"CancelALoadedOrder",
             Loaded,
             Command::Cancel,
             0,
             OrderRefusal::Loaded,
             {},
             false,
             true},
        Case{"CancelWithoutAnOrder",
             Offers,
             Command::Cancel,
             0,
             OrderRefusal::NoOrder,
             {},
             false,
             false},
        Case{"ClaimALoadedOrder",
             Loaded,
             Command::Claim,
             0,
             OrderRefusal::None,
             {"OnOrderStateChange", "OnOrderGetReward", "OnOrderStateChange"},
             true,
             false},
        Case{"ClaimWhileLoading",
             Running,
             Command::Claim,
             0,
             OrderRefusal::NotLoaded,
             {},
             false,
             true},
        Case{"ClaimWhileAsleep",
             Asleep,
             Command::Claim,
             0,
             OrderRefusal::Sleeping,
             {},
             true,
             false}),
    [](const auto& param) { return std::string(param.param.name); });

// The refusals are listed by hand, so a new enum value is covered only once it is added to the
// loop.
TEST(OrderRefusalKeys, EveryRefusalTipsAShippedText) {
    std::ifstream in(std::string(SOLEMILL_SOURCE_DIR) + "/assets/Localization/en.txt");
    std::stringstream text;
    text << in.rdbuf();
    const auto table = Kestrel::ParseLanguageTable(text.str(), "en.txt");
    EXPECT_EQ(OrderRefusalKey(OrderRefusal::None), "");
    for (OrderRefusal r : {OrderRefusal::Sleeping, OrderRefusal::Busy, OrderRefusal::NoOffer,
                           OrderRefusal::AlreadyRejected, OrderRefusal::NoOrder,
                           OrderRefusal::NotLoaded, OrderRefusal::Loaded}) {
        EXPECT_TRUE(table.contains(std::string(OrderRefusalKey(r)))) << OrderRefusalKey(r);
    }
}

}  // namespace
