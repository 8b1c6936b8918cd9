// The order desk of one world: three offers drawn from the order table, the accepted order,
// its completion and claim, and the cooldown between orders.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Protos/OrderData.pb.h"
#include "game/economy/ResourcesType.h"
#include "game/economy/ShelfModel.h"
#include "game/orders/OrderAnswer.h"
#include "game/orders/OrderInfo.h"
#include "game/orders/OrderItem.h"

class OrderModel {
public:
    static constexpr float kSleepSeconds = 20;
    // The cooldown given at start-up when the desk was cooling, since the timer is not saved.
    static constexpr float kRestartSleepSeconds = 10;

    // The saved state, changed in place; it must outlive the model.
    OrderInfo& Info;
    std::vector<int> OrderWeights;
    std::vector<OrderData> orderDatas;
    // The three current offers; not saved.
    std::optional<std::vector<OrderItem>> orderList;
    // The order car's load, over Info.shelf.
    std::unique_ptr<ShelfModel> shelfModel;
    std::array<std::string, 3> Infos;

    explicit OrderModel(OrderInfo& info);

    // The current three offers, drawn from the current world's warehouse box kinds when there
    // are none yet. Throws std::invalid_argument when the warehouses hold no boxes.
    std::vector<OrderItem>& GetOrderItems();
    // Three new offers over three distinct order rows drawn by weight, each for one of `types`.
    // Throws std::invalid_argument for an empty `types`, fewer than three rows of positive
    // weight, or a row whose ranges are too short.
    std::vector<OrderItem> GetRandomOrderItem(const std::vector<ResourcesType>& types);

    // Accepts `item`: it becomes the running order in state Accept; OnOrderStart, then
    // OnOrderStateChange.
    void SetOrder(OrderItem item);
    // The running order is loaded: state Completion; OnOrderFinish, then OnOrderStateChange.
    // Ignored (and logged) when no order runs.
    void OrderFinish();
    // The player's order commands, each answering and doing from one function (the order panel
    // greys a button by the answer and tips its refusal).
    //
    // Accepting offer `index` of the current offers: allowed while the desk offers (awake, no
    // running order) and the offer exists in Default. Carrying out is SetOrder of that offer.
    // Spend accepts an existing offer whatever the desk's state.
    OrderAnswer PurchaseAccept(int index, PurchaseStep step);
    // Rejecting offer `index`: allowed for an offer in Default. Carrying out marks it Rejection
    // in the offer list only; when all offers are rejected the cooldown starts (Sleep). A missing
    // or already rejected offer is never rejected again, whatever the step, so a second tap
    // counts nothing.
    OrderAnswer PurchaseReject(int index, PurchaseStep step);
    // Cancelling the running order while it is loaded (Accept): the cooldown starts (Sleep),
    // then OnOrderRejection sends the car away. Spend cancels any running order.
    OrderAnswer PurchaseCancel(PurchaseStep step);
    // The claim: allowed while the order waits for its claim (state Completion); takes no coins
    // (the order panel pays RewardCoinNum through its coin animation before claiming). Carrying
    // out starts the cooldown: OnOrderStateChange, OnOrderGetReward, OnOrderStateChange. Spend
    // claims whatever the state.
    OrderAnswer PurchaseClaim(PurchaseStep step);
    // Whether every current offer is rejected (false while there are none).
    bool ChackAllRejection() const;
    // The current offer at `index`, null when there is none; draws nothing.
    OrderItem* Offer(int index);
    // The reward was claimed: PurchaseClaim(Spend).
    void OrderGetReward() { PurchaseClaim(PurchaseStep::Spend); }
    // Forgets the running order and the offers, raises OnOrderStateChange and starts a cooldown
    // of kSleepSeconds on the buff manager.
    void Sleep();
    // Ends the cooldown; OnOrderSleepFinish, then OnOrderStateChange.
    void SleepFinish();

    OptionalRecord<OrderItem>& GetOrderItem() { return Info.orderItem; }
    bool IsWorking() const { return Info.orderItem.has_value(); }
    bool IsSleep() const { return Info.IsSleep; }
    void SetIsSleep(bool sleep) { Info.IsSleep = sleep; }
    // Forgets the running order and the offers without any event.
    void Reset();

private:
    void Init();
    void InitOrderData();
    OrderItem DrawItem(const OrderData& row, ResourcesType type, int imageIndex,
                       const std::string& text) const;
};
