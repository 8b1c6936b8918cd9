// Tests of the order desk: offers drawn for a fixed seed, acceptance, completion, the claim and
// the cooldown with their events, and the saved order record.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Time.h"
#include "game/orders/OrderModel.h"
#include "game/orders/OrderTime.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

// Takes the order model through the life of an order: offers are drawn from the warehouse stock
// with a seeded random source, an order is set, finished and claimed, and the cooldown that
// follows runs down as an OrderTime buff. Tests that look at events call Watch first and then
// compare events_ as an ordered list. Game time moves only through RunBuffs, on a clock shared by
// the whole process, so it is reset before and after each test. The last test writes the order
// record to JSON and reads it back.
class OrderModelTest : public economy_test::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        engine::Time::Reset();
    }
    void TearDown() override {
        engine::Time::Reset();
        EconomyFixture::TearDown();
    }
    OrderModel& orders() { return *world().orderModel; }
    // Advances game time by `seconds` in frames of 0.1 s, counting the buffs down.
    void RunBuffs(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame: 19.5 s gives 195.5 and so 195
        // frames, even if the product lands slightly below 195.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) {
            // The frame begins first, so that Update counts down the 0.1 s of this frame.
            engine::Time::BeginFrame(0.1f);
            BuffMgr::Inst().Update();
        }
    }
};

TEST_F(OrderModelTest, OffersFollowTheWarehouseStockForManySeeds) {
    world().warehouses[0]->SetResourcesNum(ResourcesType::WhiteBox, 10);
    world().GetAreaModel(1)->Info.SalaryLV = 1;
    const double salary = world().GetOrderCoin(0);
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        RandomUtils::Seed(seed);
        // Offers are kept once drawn, so without the reset every later seed would be checked
        // against the first seed's list.
        orders().Reset();
        const std::vector<OrderItem> offers = orders().GetOrderItems();
        ASSERT_EQ(offers.size(), 3u);
        std::set<int> pictures;
        std::set<std::string> texts;
        for (const OrderItem& item : offers) {
            EXPECT_EQ(item.ResourcesType, ResourcesType::WhiteBox);
            EXPECT_GE(item.OrderNum, 4);
            EXPECT_LE(item.OrderNum, 6);
            // The bounds follow from the salary, with one coin of slack below for rounding: a
            // salary of 100 allows 199 to 400 coins.
            EXPECT_GE(item.RewardCoinNum, static_cast<std::uint64_t>(salary * 2) - 1);
            EXPECT_LE(item.RewardCoinNum, static_cast<std::uint64_t>(salary * 4));
            EXPECT_GE(item.RewardMapCoinNum, 1);
            EXPECT_LE(item.RewardMapCoinNum, 4);
            EXPECT_EQ(item.OrderState, OrderState::Default);
            pictures.insert(item.ImageIndex);
            texts.insert(item.OrderText);
        }
        // Sets drop duplicates, so three entries from three offers show that no two share a
        // picture or a text.
        EXPECT_EQ(pictures, (std::set<int>{0, 1, 2}));
        EXPECT_EQ(texts.size(), 3u);
    }
}

TEST_F(OrderModelTest, SameSeedDrawsTheSameOffers) {
    world().warehouses[0]->SetResourcesNum(ResourcesType::WhiteBox, 7);
    world().warehouses[1]->SetResourcesNum(ResourcesType::ColorBox, 30);
    RandomUtils::Seed(99);
    // A copy, because GetOrderItems returns a reference to the list the model keeps, and that list
    // is cleared and drawn again below.
    const std::vector<OrderItem> first = orders().GetOrderItems();
    orders().Reset();
    // The first draw moved the generator on, so the seed is set again just before the second.
    RandomUtils::Seed(99);
    const std::vector<OrderItem> second = orders().GetOrderItems();
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(first[i].ToJson(), second[i].ToJson());
}

TEST_F(OrderModelTest, SmallDemandStillAsksForOneBoxAndOneGoldElementPaysNothing) {
    // The model's own rows are edited through the reference, and before the first draw, since
    // offers already drawn would not change.
    for (OrderData& row : orders().orderDatas) {
        row.set_demandper(0.3f);
        row.clear_goldrewardrange();
        row.add_goldrewardrange(5);
    }
    // One box in stock at a demandper of 0.3 still gives an order for 1 box, so the number asked
    // for does not fall to zero.
    world().warehouses[2]->SetResourcesNum(ResourcesType::ColorBox, 1);
    for (const OrderItem& item : orders().GetOrderItems()) {
        EXPECT_EQ(item.ResourcesType, ResourcesType::ColorBox);
        EXPECT_EQ(item.OrderNum, 1);
        EXPECT_EQ(item.RewardCoinNum, 0u);
    }
}

TEST_F(OrderModelTest, MapCoinsAreDrawnUpToOneAboveTheRangeEnd) {
    // [1, 1] draws from [1, 2]: the integer part is 1 except on the exact upper end.
    for (OrderData& row : orders().orderDatas) {
        // The indexed setters overwrite elements that exist, so each row has to hold two bounds
        // already.
        row.set_extrarewardrange(0, 1);
        row.set_extrarewardrange(1, 1);
    }
    world().warehouses[0]->SetResourcesNum(ResourcesType::WhiteBox, 10);
    for (const OrderItem& item : orders().GetOrderItems()) EXPECT_EQ(item.RewardMapCoinNum, 1);
}

TEST_F(OrderModelTest, OffersStayUntilTheListIsCleared) {
    world().warehouses[0]->SetResourcesNum(ResourcesType::WhiteBox, 10);
    std::vector<OrderItem>& first = orders().GetOrderItems();
    // Equal addresses show that the second call returns the stored list and not a new draw that
    // happens to match.
    EXPECT_EQ(&first, &orders().GetOrderItems());
}

TEST_F(OrderModelTest, DrawingNeedsBoxesAndThreeWeightedRows) {
    // With no boxes at all the draw throws instead of giving an empty list, so callers have to
    // check the stock first.
    EXPECT_THROW(orders().GetOrderItems(), std::invalid_argument);
    world().warehouses[0]->SetResourcesNum(ResourcesType::WhiteBox, 10);
    // Two of the four weights are zero, which leaves two rows to draw from, one short of the three
    // that the offers need.
    orders().OrderWeights = {10, 0, 0, 10};
    EXPECT_THROW(orders().GetOrderItems(), std::invalid_argument);
}

TEST_F(OrderModelTest, AcceptFinishClaimAndCooldownRaiseTheirEventsInOrder) {
    Watch({Events::OnOrderStateChange, Events::OnOrderStart, Events::OnOrderFinish,
           Events::OnOrderGetReward, Events::OnOrderSleepFinish});
    // Puts an order on the desk directly, so this test needs neither stock nor a draw. The numbers
    // are the picture, the boxes asked for, the coins and the map coins.
    orders().SetOrder(OrderItem(ResourcesType::WhiteBox, 1, 5, 300, 2, "text"));
    EXPECT_TRUE(orders().IsWorking());
    EXPECT_EQ(orders().GetOrderItem()->OrderState, OrderState::Accept);
    orders().OrderFinish();
    EXPECT_EQ(orders().GetOrderItem()->OrderState, OrderState::Completion);
    EXPECT_EQ(events_, (std::vector<std::string>{"OnOrderStart", "OnOrderStateChange",
                                                 "OnOrderFinish", "OnOrderStateChange"}));
    events_.clear();

    // The claim raises the state change twice, once on each side of the reward event, and the desk
    // is already asleep when the call returns.
    orders().OrderGetReward();
    EXPECT_FALSE(orders().IsWorking());
    EXPECT_TRUE(orders().IsSleep());
    EXPECT_EQ(events_, (std::vector<std::string>{"OnOrderStateChange", "OnOrderGetReward",
                                                 "OnOrderStateChange"}));
    // An assertion that stops the test, because the lines after it dereference the buff.
    ASSERT_TRUE(BuffMgr::Inst().HasBuff<OrderTime>());
    EXPECT_FLOAT_EQ(BuffMgr::Inst().GetBuff<OrderTime>()->duration, 20);
    EXPECT_EQ(BuffMgr::Inst().GetBuff<OrderTime>()->GetTimeStr(), "00:20");
    events_.clear();

    // Half a second of the 20 is left after this, and the text shows 00:01, so the remaining time
    // is rounded up.
    RunBuffs(19.5f);
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(BuffMgr::Inst().GetBuff<OrderTime>()->GetTimeStr(), "00:01");
    // Runs to 20.5 s, past the end by several frames, so the rounding error of the summed steps
    // cannot leave the buff alive.
    RunBuffs(1);
    EXPECT_FALSE(orders().IsSleep());
    EXPECT_FALSE(BuffMgr::Inst().HasBuff<OrderTime>());
    EXPECT_EQ(events_, (std::vector<std::string>{"OnOrderSleepFinish", "OnOrderStateChange"}));
}

TEST_F(OrderModelTest, SecondCooldownExtendsTheRunningOne) {
    orders().Sleep();
    RunBuffs(15);
    // After 15 of 20 seconds, 5 remain; the second sleep adds its 20 to the same buff and gives
    // 25. The tolerance below covers the error of 150 summed frames.
    orders().Sleep();
    EXPECT_EQ(BuffMgr::Inst().allbuffs.size(), 1u);
    EXPECT_NEAR(BuffMgr::Inst().GetBuff<OrderTime>()->duration, 25, 1e-3);
}

TEST_F(OrderModelTest, FinishWithoutARunningOrderIsIgnored) {
    Watch({Events::OnOrderFinish});
    // Nothing is running, so no finish event may go out, but the call still has to report an
    // error.
    orders().OrderFinish();
    EXPECT_TRUE(events_.empty());
    EXPECT_FALSE(errors_.empty());
}

TEST_F(OrderModelTest, RecordSavesTheRunningOrderAndReadsNullAsNone) {
    // 5000000000 is above 4294967295, the largest 32-bit value, so a reward cut to 32 bits would
    // show up in the JSON.
    orders().SetOrder(
        OrderItem(ResourcesType::ColorBox, 2, 6, 5000000000ull, 3, "Can you sell it to me?"));
    orders().shelfModel->SetResourcesNum(ResourcesType::ColorBox, 4);
    const Kestrel::SaveJson json = world().Info.orderInfo.ToJson();
    // Comparing the text fixes the key order and the number forms as well: the order stores its
    // resource type as 5, while the shelf uses the name ColorBox as its key.
    EXPECT_EQ(json.dump(),
              R"({"orderItem":{"ResourcesType":5,"ImageIndex":2,"OrderNum":6,)"
              R"("RewardCoinNum":5000000000,"RewardMapCoinNum":3,)"
              R"("OrderText":"Can you sell it to me?","OrderState":2},"IsSleep":false,)"
              R"("IsDouble":false,"shelf":{"ResourcesNum":{"ColorBox":4}}})");

    OrderInfo loaded;
    loaded.Fill(json);
    ASSERT_TRUE(loaded.orderItem.has_value());
    EXPECT_EQ(loaded.orderItem->RewardCoinNum, 5000000000ull);
    EXPECT_EQ(loaded.orderItem->OrderState, OrderState::Accept);
    EXPECT_EQ(loaded.shelf.ResourcesNum.at("ColorBox"), 4);

    // Fills an object that already holds an order and four boxes: null clears the order, and the
    // absent shelf key empties the shelf instead of keeping the old count.
    loaded.Fill(Kestrel::SaveJson::parse(R"({"orderItem":null,"IsSleep":true})"));
    EXPECT_FALSE(loaded.orderItem.has_value());
    EXPECT_TRUE(loaded.IsSleep);
    EXPECT_TRUE(loaded.shelf.ResourcesNum.empty());
}

}  // namespace
