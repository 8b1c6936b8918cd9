// The order desk panel: the warehouse stock, the three customer offers to browse, reject or
// accept, the accepted order's loading progress and cancel, the claim of a completed order, and
// the cooldown countdown. Every command goes through the order model's answer-and-do functions;
// a button the model refuses is grey and a tap on it tips the reason.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Framework/Events/EvtArg.h"
#include "Framework/UI/UIObject.h"
#include "game/orders/OrderAnswer.h"
#include "game/orders/OrderState.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

class OrderItem;
class OrderModel;
class OrderPanelCom;

class OrderPanel : public Kestrel::UIObject {
public:
    static constexpr float kSelectedCardSize = 120;
    static constexpr float kCardSize = 100;
    static constexpr float kCardResizeSeconds = 0.5f;

    // Takes the view from the template.
    void Init() override;
    // Shows `model`, the current world's order desk, and listens for its finish and wake-up.
    void Init(OrderModel* model);
    // The stock header and the order views again.
    void InitData();
    // The cooldown text of the cooling view.
    void RefreshOrderTime(const std::string& time);
    void CloseBtnCB() override;
    void Close() override;

    // The header: warehouse fill bar and scale, box counts, estimated money. Set when the panel
    // opens; it does not follow the stock while open.
    void RefreshStockInfo();
    // Chooses the cooling, offers or accepted order, or empty view.
    void RefreshOrder();
    // The cards: the accepted order alone, or the three offers with the middle one selected.
    void InitOrders();
    // Selects card `index` (0 to 2) and shows its order.
    void Select(int index);
    void OnToggleValueChange(engine::SceneObject& card, bool isSelect, int index);
    // Shows order `index` of the list in detail.
    void SetInfo(int index);
    // Shows the state view of `state` and greys its buttons by the model's answers.
    void RefreshState(OrderState state);
    // The accepted order's loading progress, read now.
    void RefreshProgress();

    void LeftBtnCB();
    void RightBtnCB();
    void RejectionBtnCB();
    void AcceptBtnCB();
    void NextRejectionBtnCB();
    void CompletionBtnCB();

    // The orders the cards show: the three offers, or only the accepted order; empty before
    // InitOrders and in the cooling and empty views. Resolved from the model on each call.
    int OrderCount() const;
    OrderItem* OrderAt(int index) const;
    // The order shown in detail, null when none.
    OrderItem* SelectOrderItem() const { return OrderAt(SelectIndex); }

    OrderPanelCom* m_panel = nullptr;
    OrderModel* m_Model = nullptr;
    int SelectIndex = 0;

private:
    enum class Listing { None, Offers, Accepted };
    // A button and the model's answer for its command.
    struct Command {
        engine::Button* button = nullptr;
        std::function<OrderAnswer(PurchaseStep)> answer;
    };

    void ShowOnlyRootViews(const std::vector<std::string>& names);
    void ShowCooling();
    // The selected card in gold, a rejected one in grey.
    void PaintCards();
    void GreyButtons();
    // Carries out a command of `command`, or tips why it cannot be; true when it was done.
    bool Run(Command& command);
    void TipRefusal(const OrderAnswer& answer);
    void OnFrame();
    void InitEvent();
    void OnOrderSleepFinish(const EvtArgs& args);
    void OnOrderFinish(const EvtArgs& args);

    Listing listing_ = Listing::None;
    std::array<Command, 4> commands_{};  // accept, reject, cancel, claim
    bool listening_ = false;
};
