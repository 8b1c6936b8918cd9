/*
 * Draws three random order offers from the configured rows and the warehouse stock, then takes the
 * chosen one through acceptance, completion and claim. Offers are drawn on the first GetOrderItems
 * call and live in orderList; the accept and reject commands address them by index and find none
 * before that. Acceptance copies an offer into Info, the saved state. Each Purchase command first
 * works out a refusal, then lets CarriesOut decide whether to act, and only then changes state and
 * raises events. Cancelling, claiming or rejecting the last offer puts the desk to sleep until
 * SleepFinish.
 */
#include "game/orders/OrderModel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Framework/Buff/BuffMgr.h"
#include "Framework/Events/EvtDispatcher.h"
#include "engine/core/Log.h"
#include "game/data/DicStatic.h"
#include "game/economy/WorldModel.h"
#include "game/orders/OrderTime.h"
#include "game/state/DataStatic.h"
#include "game/util/RandomUtils.h"
#include "game/util/ToolManager.h"

namespace {
// Guards the indexed reads in DrawItem: a row with too few elements throws, and the message names
// the row and field to correct in the data.
void RequireRange(const OrderData& row, const google::protobuf::RepeatedField<float>& range,
                  int minimum, const char* field) {
    if (range.size() < minimum) {
        throw std::invalid_argument("OrderData row " + std::to_string(row.id()) + ": " + field +
                                    " has " + std::to_string(range.size()) +
                                    " elements, it needs " + std::to_string(minimum));
    }
}
}  // namespace

OrderModel::OrderModel(OrderInfo& info) : Info(info) {
    Init();
}

void OrderModel::Init() {
    shelfModel = std::make_unique<ShelfModel>(Info.shelf, 0);
    InitOrderData();
}

// Fills orderDatas and OrderWeights in step, so an index drawn from the weights is also the index
// of its row. Both are cleared first, so a repeated call does not double the rows.
void OrderModel::InitOrderData() {
    Infos = {"I need a lot of shoes", "I need these for my store", "Can you sell it to me?"};
    orderDatas.clear();
    OrderWeights.clear();
    for (const OrderData& row : DicStatic::GetOrderData()) {
        orderDatas.push_back(row);
        OrderWeights.push_back(row.weight());
    }
}

std::vector<OrderItem>& OrderModel::GetOrderItems() {
    // The same offers are returned until Sleep or Reset drops them, which also ends the life of
    // any reference handed out here.
    if (orderList) return *orderList;
    const WorldModel& world = DataStatic::CurrentWorld();
    std::vector<ResourcesType> types;
    if (world.WarehouseResourcesNum(ResourcesType::WhiteBox) > 0) {
        types.push_back(ResourcesType::WhiteBox);
    }
    if (world.WarehouseResourcesNum(ResourcesType::ColorBox) > 0) {
        types.push_back(ResourcesType::ColorBox);
    }
    // Throws when neither kind of box is in stock. The list then stays unset, and the next call
    // tries again.
    orderList = GetRandomOrderItem(types);
    return *orderList;
}

std::vector<OrderItem> OrderModel::GetRandomOrderItem(const std::vector<ResourcesType>& types) {
    if (types.empty()) {
        throw std::invalid_argument("order offers need boxes in the warehouses; there are none");
    }
    const std::vector<int> rows = ToolManager::getRandoms(3, OrderWeights);
    const std::vector<int> pictures = ToolManager::getRandoms(3, 0, 3);
    const std::vector<int> texts = ToolManager::getRandoms(3, 0, 3);
    std::vector<OrderItem> items;
    for (std::size_t k = 0; k < 3; ++k) {
        // Drawn separately for each offer, so several offers may ask for the same kind of box.
        const ResourcesType type = RandomUtils::GetRand(types);
        items.push_back(DrawItem(orderDatas[static_cast<std::size_t>(rows[k])], type, pictures[k],
                                 Infos[static_cast<std::size_t>(texts[k])]));
    }
    return items;
}

OrderItem OrderModel::DrawItem(const OrderData& row, ResourcesType type, int imageIndex,
                               const std::string& text) const {
    RequireRange(row, row.demandcountrange(), 2, "demandCountRange");
    RequireRange(row, row.goldrewardrange(), 1, "goldRewardRange");
    RequireRange(row, row.extrarewardrange(), 2, "extraRewardRange");

    const WorldModel& world = DataStatic::CurrentWorld();
    const int stock = world.WarehouseResourcesNum(type);
    const float share = RandomUtils::Range(row.demandcountrange(0), row.demandcountrange(1));
    const float demand = row.demandper() * static_cast<float>(stock) * share;
    // The fraction is cut off, but an order asks for at least one box. With demandper 0.5 and
    // share 0.8, a stock of 40 gives 16, while a stock of 1 gives 0.4, which is cut to 0 and
    // raised to 1.
    const int orderNum = std::max(1, static_cast<int>(demand));

    std::uint64_t coins = 0;
    // A single element means the order pays no coins. The check above rules out an empty range, so
    // both ends exist inside this branch.
    if (row.goldrewardrange_size() != 1) {
        const double reward =
            world.GetOrderCoin(0) *
            static_cast<double>(RandomUtils::Range(row.goldrewardrange(0), row.goldrewardrange(1)));
        // A negative or non-finite reward (bad data) pays nothing rather than wrapping around.
        if (std::isfinite(reward) && reward > 0) coins = static_cast<std::uint64_t>(reward);
    }
    // The upper end is raised by one so that its own value can be drawn as an integer part.
    const int mapCoins = static_cast<int>(
        RandomUtils::Range(row.extrarewardrange(0), row.extrarewardrange(1) + 1.0f));

    OrderItem item(type, imageIndex, orderNum, coins, mapCoins, text);
    item.OrderState = OrderState::Default;
    return item;
}

// Works on its own copy, so the offer in the list keeps its state. The order is stored before the
// events, so listeners already find it in Info.
void OrderModel::SetOrder(OrderItem item) {
    item.OrderState = OrderState::Accept;
    Info.orderItem = std::move(item);
    EvtDispatcher::Trigger(Events::OnOrderStart);
    EvtDispatcher::Trigger(Events::OnOrderStateChange);
}

// Only marks the order as complete. It stays in Info until a claim removes it.
void OrderModel::OrderFinish() {
    if (!Info.orderItem) {
        engine::Log::Error("OrderFinish without a running order; ignored");
        return;
    }
    Info.orderItem->OrderState = OrderState::Completion;
    EvtDispatcher::Trigger(Events::OnOrderFinish);
    EvtDispatcher::Trigger(Events::OnOrderStateChange);
}

namespace {
// The refusal of a command that needs the desk awake and idle, None when it is.
OrderRefusal DeskRefusal(const OrderInfo& info) {
    // Sleep is tested first, so a resting desk answers Sleeping whatever else holds.
    if (info.IsSleep) return OrderRefusal::Sleeping;
    if (info.orderItem) return OrderRefusal::Busy;
    return OrderRefusal::None;
}

// The answer for a refusal: allowed exactly when there is none.
OrderAnswer Answer(OrderRefusal refusal) {
    OrderAnswer answer;
    answer.refusal = refusal;
    answer.allowed = refusal == OrderRefusal::None;
    return answer;
}
}  // namespace

OrderAnswer OrderModel::PurchaseAccept(int index, PurchaseStep step) {
    OrderItem* offer = Offer(index);
    // The desk's own refusal takes precedence: while another order runs, the answer is Busy even
    // for an index that does not exist.
    OrderRefusal refusal = DeskRefusal(Info);
    if (refusal == OrderRefusal::None) {
        if (!offer)
            refusal = OrderRefusal::NoOffer;
        else if (offer->OrderState == OrderState::Rejection)
            refusal = OrderRefusal::AlreadyRejected;
    }
    OrderAnswer answer = Answer(refusal);
    // A missing offer is passed separately from the refusal because SetOrder dereferences the
    // pointer below.
    if (!answer.CarriesOut(step, offer == nullptr)) return answer;
    SetOrder(*offer);
    answer.done = true;
    return answer;
}

OrderAnswer OrderModel::PurchaseReject(int index, PurchaseStep step) {
    OrderItem* offer = Offer(index);
    OrderRefusal refusal = OrderRefusal::None;
    if (!offer)
        refusal = OrderRefusal::NoOffer;
    else if (offer->OrderState == OrderState::Rejection)
        refusal = OrderRefusal::AlreadyRejected;
    else if (offer->OrderState != OrderState::Default)
        refusal = OrderRefusal::Busy;
    OrderAnswer answer = Answer(refusal);
    // A missing offer cannot be marked, and one already turned down has nothing left to change.
    if (!answer.CarriesOut(
            step, refusal == OrderRefusal::NoOffer || refusal == OrderRefusal::AlreadyRejected)) {
        return answer;
    }
    offer->OrderState = OrderState::Rejection;
    // The offer is marked first so that the last rejection counts. Sleep then destroys the list,
    // so the offer pointer must not be used after this line.
    if (ChackAllRejection()) Sleep();
    answer.done = true;
    return answer;
}

// A running order can be cancelled only until it is complete; after that the answer is Loaded and
// the order waits for its claim.
OrderAnswer OrderModel::PurchaseCancel(PurchaseStep step) {
    OrderRefusal refusal = OrderRefusal::None;
    if (!Info.orderItem)
        refusal = OrderRefusal::NoOrder;
    else if (Info.orderItem->OrderState == OrderState::Completion)
        refusal = OrderRefusal::Loaded;
    OrderAnswer answer = Answer(refusal);
    if (!answer.CarriesOut(step, !Info.orderItem)) return answer;
    // Sleep removes the order before the rejection event, so listeners find Info.orderItem empty.
    Sleep();
    EvtDispatcher::Trigger(Events::OnOrderRejection);
    answer.done = true;
    return answer;
}

OrderAnswer OrderModel::PurchaseClaim(PurchaseStep step) {
    OrderRefusal refusal = OrderRefusal::None;
    // Without an order, the answer tells a resting desk from one that simply has nothing running.
    if (!Info.orderItem)
        refusal = Info.IsSleep ? OrderRefusal::Sleeping : OrderRefusal::NoOrder;
    else if (Info.orderItem->OrderState != OrderState::Completion)
        refusal = OrderRefusal::NotLoaded;
    OrderAnswer answer = Answer(refusal);
    // Nothing caps a claim: called without its test (OrderGetReward) it runs in any state.
    if (!answer.CarriesOut(step, false)) return answer;
    // The order is gone before the reward event is raised. Code that needs its reward amounts must
    // read them before the claim.
    Sleep();
    EvtDispatcher::Trigger(Events::OnOrderGetReward);
    EvtDispatcher::Trigger(Events::OnOrderStateChange);
    answer.done = true;
    return answer;
}

bool OrderModel::ChackAllRejection() const {
    // The guard is needed because all_of is true for an empty list, which would count as
    // everything rejected.
    if (!orderList || orderList->empty()) return false;
    return std::all_of(orderList->begin(), orderList->end(), [](const OrderItem& item) {
        return item.OrderState == OrderState::Rejection;
    });
}

// The pointer leads into orderList and stays valid only until Sleep or Reset drops the list.
OrderItem* OrderModel::Offer(int index) {
    if (!orderList || index < 0 || static_cast<std::size_t>(index) >= orderList->size()) {
        return nullptr;
    }
    return &(*orderList)[static_cast<std::size_t>(index)];
}

// All state is changed before the event, so listeners see a sleeping desk with no order and no
// offers. The timed buff is added last.
void OrderModel::Sleep() {
    Info.IsSleep = true;
    Info.orderItem.reset();
    orderList.reset();
    EvtDispatcher::Trigger(Events::OnOrderStateChange);
    BuffMgr::Inst().AddBuff(std::make_shared<OrderTime>(kSleepSeconds));
}

// Only the flag changes here; new offers are drawn at the next GetOrderItems call.
void OrderModel::SleepFinish() {
    Info.IsSleep = false;
    EvtDispatcher::Trigger(Events::OnOrderSleepFinish);
    EvtDispatcher::Trigger(Events::OnOrderStateChange);
}

// Drops the order and the offers without raising an event, and leaves the sleep flag as it is.
void OrderModel::Reset() {
    Info.orderItem.reset();
    orderList.reset();
}
