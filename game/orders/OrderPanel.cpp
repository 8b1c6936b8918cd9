/*
 * Shows the world's order desk and turns taps into calls on OrderModel, which holds the orders and
 * decides what is allowed. Init(OrderModel*) refreshes the stock header, picks a view and then
 * lets InitEvent register the listeners that Close takes off again. listing_ and SelectIndex say
 * which order is on display, and OrderAt looks it up in the model on every call, so no order is
 * cached here. Accept, reject and cancel pass through Run, while the claim has its own path
 * because the reward must be read first. After a command the handler redraws the part that
 * changed.
 */
#include "game/orders/OrderPanel.h"

#include <algorithm>
#include <string>

#include "Framework/Buff/BuffMgr.h"
#include "Framework/Core/Mgr.h"
#include "Framework/Core/SupportBehavior.h"
#include "Framework/Events/EvtDispatcher.h"
#include "Framework/UI/UIManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/economy/StringUtils.h"
#include "game/economy/WorldModel.h"
#include "game/floor/BaseWorld.h"
#include "game/floor/OrderCar.h"
#include "game/orders/OrderModel.h"
#include "game/orders/OrderPanelCom.h"
#include "game/orders/OrderTime.h"
#include "game/panels/MainPanel.h"
#include "game/state/DataStatic.h"
#include "game/ui/GreyButtonCom.h"
#include "game/ui/UISound.h"
#include "game/ui/UITip.h"
#include "game/util/ToolManager.h"

namespace {
// Indexes into commands_, so the order must match that array and a fifth command needs a larger
// one.
enum CommandSlot { kAccept, kReject, kCancel, kClaim };

const glm::vec4 kSelectedCardColor{1.0f, 0.85f, 0.35f, 1.0f};
const glm::vec4 kCardColor{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kRejectedCardColor{0.6f, 0.6f, 0.6f, 1.0f};
}  // namespace

// Without a scene object m_panel stays null, and Init(OrderModel*) then stores the model but draws
// and registers nothing.
void OrderPanel::Init() {
    Kestrel::UIObject::Init();
    m_panel = m_go ? m_go->GetComponent<OrderPanelCom>() : nullptr;
}

// The views are drawn before InitEvent fills commands_, so GreyButtons skips the empty slots on
// that first pass and InitEvent calls it again at its end.
void OrderPanel::Init(OrderModel* model) {
    m_Model = model;
    if (!m_panel || !m_Model) return;
    RefreshStockInfo();
    RefreshOrder();
    InitEvent();
}

// Needs a successful Init(OrderModel*) first, since both refreshes use the view and the model
// without checking them.
void OrderPanel::InitData() {
    RefreshStockInfo();
    RefreshOrder();
}

void OrderPanel::RefreshOrderTime(const std::string& time) {
    if (m_panel) m_panel->TimeTxt->SetText(time);
}

void OrderPanel::CloseBtnCB() {
    PlayUISound(UISound::Tap);
    if (Mgr::uiMgr) Mgr::uiMgr->Close<OrderPanel>(true, false);
}

void OrderPanel::RefreshStockInfo() {
    const WorldModel& world = DataStatic::CurrentWorld();
    m_panel->StockSld->SetValue(world.AllWarehouseProgress(), false);
    m_panel->ScaleTxt->SetText(world.AllWarehouseScale());
    m_panel->WhiteBoxNumTxt->SetText(
        std::to_string(world.WarehouseResourcesNum(ResourcesType::WhiteBox)));
    m_panel->ColorBoxNumTxt->SetText(
        std::to_string(world.WarehouseResourcesNum(ResourcesType::ColorBox)));
    m_panel->EstimatedMoneyTxt->SetText(StringUtils::GetNumStr(world.GetWarehouseEstimatedMoney()));
}

// The names are those of the direct children of Root in the template, and the views not listed are
// switched off.
void OrderPanel::ShowOnlyRootViews(const std::vector<std::string>& names) {
    ToolManager::SetSomeChildActiveState(m_panel->RootTra, false, names);
}

// Dropping the listing makes OrderAt return null, so a late event cannot redraw an order behind
// the countdown. The time is written at once instead of waiting for the next OnFrame.
void OrderPanel::ShowCooling() {
    listing_ = Listing::None;
    ShowOnlyRootViews({"TopRoot", "CoolingRoot"});
    if (const OrderTime* timer = BuffMgr::Inst().GetBuff<OrderTime>()) {
        RefreshOrderTime(timer->GetTimeStr());
    }
}

// Sleep is tested before stock, so a cooling desk shows its countdown even when the warehouses are
// empty. The stock test guards InitOrders, because GetOrderItems throws when it has to draw offers
// and finds no boxes.
void OrderPanel::RefreshOrder() {
    // Hidden up front for every view; InitOrders turns it on again only for an accepted order.
    m_panel->CurrentSelect->sceneObject().SetActive(false);
    if (m_Model->IsSleep()) {
        ShowCooling();
    } else if (DataStatic::CurrentWorld().AllWarehouseResourcesNum() != 0) {
        ShowOnlyRootViews({"TopRoot", "DataRoot"});
        InitOrders();
    } else {
        listing_ = Listing::None;
        ShowOnlyRootViews({"TopRoot", "EmptyRoot"});
    }
}

// listing_ is set in each branch before SetInfo or Select runs, because OrderAt uses it to choose
// between the running order and the offer list. Accepting an offer calls this directly, since the
// data view is already showing.
void OrderPanel::InitOrders() {
    const bool accepted = m_Model->GetOrderItem().has_value();
    m_panel->OrdersTra->SetActive(!accepted);
    m_panel->LeftBtn->sceneObject().SetActive(!accepted);
    m_panel->RightBtn->sceneObject().SetActive(!accepted);
    if (accepted) {
        listing_ = Listing::Accepted;
        engine::SceneObject& current = m_panel->CurrentSelect->sceneObject();
        current.SetActive(true);
        ToolManager::SetAllChildActiveState(&current, false, {m_Model->GetOrderItem()->ImageIndex});
        // An accepted listing holds a single order, so index 0 is the only valid one, whichever
        // offer card was selected before.
        SelectIndex = 0;
        SetInfo(0);
        RefreshProgress();
        return;
    }
    listing_ = Listing::Offers;
    std::vector<OrderItem>& offers = m_Model->GetOrderItems();
    for (std::size_t i = 0; i < offers.size() && i < OrderPanelCom::kCards; ++i) {
        ToolManager::SetAllChildActiveState(m_panel->OrdersTra->GetChild(i), false,
                                            {offers[i].ImageIndex});
    }
    Select(1);
}

// Expects 0 to 2; another index would switch all cards off and leave SelectIndex as it was. The
// toggle listener from InitEvent ends up here too, so the resize and the detail view follow the
// same path for a tap on a card and for the arrows.
void OrderPanel::Select(int index) {
    for (int a = 0; a < OrderPanelCom::kCards; ++a) {
        engine::Toggle* toggle = m_panel->CardToggles[static_cast<std::size_t>(a)];
        toggle->SetIsOn(a == index, false);
        OnToggleValueChange(toggle->sceneObject(), a == index, index);
    }
    // Painted after the loop, because SelectIndex changes only when the loop reaches the chosen
    // card.
    PaintCards();
}

void OrderPanel::PaintCards() {
    for (int a = 0; a < OrderPanelCom::kCards; ++a) {
        auto* image = m_panel->CardToggles[static_cast<std::size_t>(a)]
                          ->sceneObject()
                          .GetComponent<engine::Image>();
        if (!image) continue;
        const OrderItem* order = OrderAt(a);
        // Selection is tested first, so a rejected offer is gold while selected and turns grey
        // once another card is chosen.
        if (a == SelectIndex) {
            image->color = kSelectedCardColor;
        } else if (order && order->OrderState == OrderState::Rejection) {
            image->color = kRejectedCardColor;
        } else {
            image->color = kCardColor;
        }
    }
}

void OrderPanel::OnToggleValueChange(engine::SceneObject& card, bool isSelect, int index) {
    if (isSelect) {
        SelectIndex = index;
        SetInfo(index);
    }
    // The selected card stops taking taps, so the player cannot switch it off and leave no card
    // selected.
    if (auto* toggle = card.GetComponent<engine::Toggle>()) toggle->SetInteractable(!isSelect);
    auto* rect = card.GetComponent<engine::RectTransform>();
    if (!rect) return;
    // The running resize of this card is ended first, otherwise two tweens would write its size in
    // turn. The new one starts from the present size: a card caught at 110 while growing to 120
    // shrinks from 110 to 100 without a jump.
    engine::Tweens::Kill(static_cast<const void*>(rect));
    const float from = rect->sizeDelta.x;
    const float to = isSelect ? kSelectedCardSize : kCardSize;
    engine::Ref<engine::RectTransform> target(rect);
    engine::Tweens::Value(
        from, to, kCardResizeSeconds,
        [target](float size) {
            // The tween can outlast the card, so the target is looked up through the Ref on each
            // step and skipped once it is gone.
            if (engine::RectTransform* r = target.get()) r->sizeDelta = {size, size};
        },
        rect);
}

void OrderPanel::LeftBtnCB() {
    PlayUISound(UISound::Tap);
    // Adding 2 modulo 3 steps back one card without a negative value: 1 gives 0, and 0 wraps to 2.
    Select((SelectIndex + 2) % OrderPanelCom::kCards);
}

void OrderPanel::RightBtnCB() {
    PlayUISound(UISound::Tap);
    Select((SelectIndex + 1) % OrderPanelCom::kCards);
}

// Reads the model each time because a cooldown drops both the running order and the offers. A
// listing whose orders have been dropped counts 0.
int OrderPanel::OrderCount() const {
    if (!m_Model) return 0;
    switch (listing_) {
        case Listing::None:
            return 0;
        case Listing::Accepted:
            return m_Model->GetOrderItem() ? 1 : 0;
        case Listing::Offers:
            return m_Model->orderList ? static_cast<int>(m_Model->orderList->size()) : 0;
    }
    return 0;
}

// The pointer leads into the model's own storage, so don't keep it across a command that may start
// the cooldown; ask again afterwards.
OrderItem* OrderPanel::OrderAt(int index) const {
    if (index < 0 || index >= OrderCount()) return nullptr;
    if (listing_ == Listing::Accepted) return &*m_Model->GetOrderItem();
    return m_Model->Offer(index);
}

// SelectIndex is stored before the lookup because the accept and reject commands read it when
// RefreshState greys the buttons. With no order at the index, the detail view keeps its previous
// content.
void OrderPanel::SetInfo(int index) {
    SelectIndex = index;
    const OrderItem* order = OrderAt(index);
    if (!order) return;
    ToolManager::SetAllChildActiveState(m_panel->PeopleIconsTra, false, {order->ImageIndex});
    m_panel->NeedNumTxt->SetText(
        StringUtils::GetNumStr(static_cast<std::int64_t>(order->OrderNum)));
    m_panel->MoneyNumTxt->SetText(StringUtils::GetNumStr(order->RewardCoinNum));
    m_panel->ManagerCoinNumTxt->SetText(std::to_string(order->RewardMapCoinNum));
    // The saved line is the customer's English one; its table key follows its place in Infos.
    const auto& lines = m_Model->Infos;
    // A text equal to Infos[1] gives 1 + 1 and so the key "OrderLine2". A text not found in Infos
    // is shown as it was saved.
    const auto line = std::find(lines.begin(), lines.end(), order->OrderText);
    m_panel->InfoTxt->SetText(
        line == lines.end() ? order->OrderText
                            : Localized("OrderLine" + std::to_string(line - lines.begin() + 1)));
    // Child 0 is the white box icon; any other type shows child 1.
    ToolManager::SetAllChildActiveState(m_panel->NeedIconsTra, false,
                                        {order->ResourcesType == ResourcesType::WhiteBox ? 0 : 1});
    RefreshState(order->OrderState);
}

// The state views are found by name, so the children of OrderStates must be named as
// OrderStateName spells the states. Greying comes along because a change of order or state changes
// the model's answers.
void OrderPanel::RefreshState(OrderState state) {
    ToolManager::SetSomeChildActiveState(m_panel->OrderStatesTra, false,
                                         {std::string(OrderStateName(state))});
    GreyButtons();
}

void OrderPanel::GreyButtons() {
    for (Command& command : commands_) {
        if (command.button && command.answer) {
            command.button->SetInteractable(command.answer(PurchaseStep::Ask).allowed);
        }
    }
}

// The car's own figure is preferred when there is a floor. Otherwise 30 boxes on the shelf for an
// order of 120 give 0.25; an order of zero boxes or no order leaves 0, which also avoids dividing
// by zero.
void OrderPanel::RefreshProgress() {
    float progress = 0;
    const BaseWorld* floor = BaseWorld::Inst();
    if (floor && floor->chain.orderCar) {
        progress = floor->chain.orderCar->GetProgress();
    } else if (const auto& order = m_Model->GetOrderItem(); order && order->OrderNum > 0) {
        // Without a floor the order's own saved load is the car's.
        progress = static_cast<float>(m_Model->shelfModel->GetResourcesNum(order->ResourcesType)) /
                   static_cast<float>(order->OrderNum);
    }
    m_panel->OrderProgressSld->SetValue(progress, false);
}

// The result depends on done, not on allowed, because callers redraw on the assumption that the
// model has already changed.
bool OrderPanel::Run(Command& command) {
    const OrderAnswer answer = command.answer(PurchaseStep::Buy);
    if (!answer.done) {
        TipRefusal(answer);
        return false;
    }
    return true;
}

// A refusal with an empty key gives the tap sound but no tip.
void OrderPanel::TipRefusal(const OrderAnswer& answer) {
    PlayUISound(UISound::Tap);
    const std::string_view key = OrderRefusalKey(answer.refusal);
    if (!key.empty()) ShowTip(Localized(std::string(key)));
}

void OrderPanel::RejectionBtnCB() {
    if (!Run(commands_[kReject])) return;
    PlayUISound(UISound::Tap);
    // Rejecting the last open offer puts the desk to sleep and clears the offers, so with three
    // offers the first two rejections repaint the cards and the third lands here.
    if (m_Model->IsSleep()) {
        ShowCooling();
        return;
    }
    if (const OrderItem* order = SelectOrderItem()) RefreshState(order->OrderState);
    PaintCards();
}

void OrderPanel::AcceptBtnCB() {
    if (!Run(commands_[kAccept])) return;
    PlayUISound(UISound::Tap);
    InitOrders();
}

void OrderPanel::NextRejectionBtnCB() {
    if (!Run(commands_[kCancel])) return;
    PlayUISound(UISound::Tap);
    ShowCooling();
}

void OrderPanel::CompletionBtnCB() {
    // Asks without acting first, because carrying out the claim starts the cooldown, which forgets
    // the running order and its reward. The reward is therefore read and paid before the Buy step;
    // swapping them would dereference an order that is gone.
    const OrderAnswer asked = m_Model->PurchaseClaim(PurchaseStep::Ask);
    if (!asked.allowed) {
        TipRefusal(asked);
        return;
    }
    const double reward = static_cast<double>(m_Model->GetOrderItem()->RewardCoinNum);
    const glm::vec3 from = m_panel->CompletionBtn->sceneObject().transform().position();
    // The coins fly to the HUD's counter and are credited when they land.
    MainPanel::FlyCoinsOrCredit(from, reward);
    m_Model->PurchaseClaim(PurchaseStep::Buy);
    RefreshOrder();
}

void OrderPanel::OnOrderSleepFinish(const EvtArgs&) {
    RefreshOrder();
}

// The model has already moved the order to Completion, so this swaps the progress view for the
// claim view. Nothing happens when no order is on display.
void OrderPanel::OnOrderFinish(const EvtArgs&) {
    if (const OrderItem* order = SelectOrderItem()) RefreshState(order->OrderState);
}

// Runs on every driver update but does work only while the cooling view is visible. The timer is
// looked up each time, as it exists only during a cooldown.
void OrderPanel::OnFrame() {
    if (!m_panel || !m_panel->CoolingRootTra->activeInHierarchy()) return;
    if (const OrderTime* timer = BuffMgr::Inst().GetBuff<OrderTime>()) {
        RefreshOrderTime(timer->GetTimeStr());
    }
}

void OrderPanel::InitEvent() {
    // Init(OrderModel*) may run again on an open panel; without this guard each button would fire
    // its handler twice.
    if (listening_) return;
    listening_ = true;
    for (int i = 0; i < OrderPanelCom::kCards; ++i) {
        engine::Toggle* toggle = m_panel->CardToggles[static_cast<std::size_t>(i)];
        toggle->onValueChanged.AddListener([this, i](bool isOn) {
            // Cards being switched off are ignored, since Select already updates all of them for
            // the one switched on.
            if (!isOn) return;
            PlayUISound(UISound::Tap);
            Select(i);
        });
    }
    m_panel->CloseBtn->onClick.AddListener(engine::Bind(this, &OrderPanel::CloseBtnCB));
    m_panel->LeftBtn->onClick.AddListener(engine::Bind(this, &OrderPanel::LeftBtnCB));
    m_panel->RightBtn->onClick.AddListener(engine::Bind(this, &OrderPanel::RightBtnCB));
    m_panel->RejectionBtn->onClick.AddListener(engine::Bind(this, &OrderPanel::RejectionBtnCB));
    m_panel->AcceptBtn->onClick.AddListener(engine::Bind(this, &OrderPanel::AcceptBtnCB));
    m_panel->NextRejectionBtn->onClick.AddListener(
        engine::Bind(this, &OrderPanel::NextRejectionBtnCB));
    m_panel->CompletionBtn->onClick.AddListener(engine::Bind(this, &OrderPanel::CompletionBtnCB));

    // The commands ask the model the panel shows at the time of the tap.
    commands_[kAccept] = {m_panel->AcceptBtn, [this](PurchaseStep step) {
                              return m_Model->PurchaseAccept(SelectIndex, step);
                          }};
    commands_[kReject] = {m_panel->RejectionBtn, [this](PurchaseStep step) {
                              return m_Model->PurchaseReject(SelectIndex, step);
                          }};
    commands_[kCancel] = {m_panel->NextRejectionBtn,
                          [this](PurchaseStep step) { return m_Model->PurchaseCancel(step); }};
    commands_[kClaim] = {m_panel->CompletionBtn,
                         [this](PurchaseStep step) { return m_Model->PurchaseClaim(step); }};
    // A grey button still hears the tap, to say why it cannot be used. A tap that carried the
    // command out may grey its button on the way (its view is hidden then): no tip for that.
    for (Command& command : commands_) {
        // Close removes the listeners but leaves this component on the button, so a reopened panel
        // finds it and doesn't add a second one.
        auto* grey = command.button->sceneObject().GetComponent<GreyButtonCom>();
        if (!grey) grey = command.button->sceneObject().AddComponent<GreyButtonCom>();
        // Capturing the loop's reference is sound because commands_ is a fixed array inside the
        // panel, so its elements never move.
        grey->onGreyClick.AddListener([this, &command] {
            if (command.button->sceneObject().activeInHierarchy()) {
                TipRefusal(command.answer(PurchaseStep::Ask));
            }
        });
    }
    GreyButtons();

    EvtDispatcher::AddListener(Events::OnOrderSleepFinish,
                               engine::Bind(this, &OrderPanel::OnOrderSleepFinish));
    EvtDispatcher::AddListener(Events::OnOrderFinish,
                               engine::Bind(this, &OrderPanel::OnOrderFinish));
    if (SupportBehavior* driver = SupportBehavior::inst()) {
        driver->m_onUpdate.Add(engine::Bind(this, &OrderPanel::OnFrame));
    }
    // The countdown of a desk already cooling shows from the first frame.
    OnFrame();
}

// Undoes InitEvent listener by listener, and is skipped if that never ran. Bound methods are
// removed by rebuilding the same object and method pair. The toggle and grey-tap lambdas cannot be
// matched that way, so those lists are cleared whole. A listener added in InitEvent needs its
// removal here.
void OrderPanel::Close() {
    if (listening_ && m_panel) {
        // Cleared so that the next Init(OrderModel*) registers everything again.
        listening_ = false;
        for (engine::Toggle* toggle : m_panel->CardToggles)
            toggle->onValueChanged.RemoveAllListeners();
        m_panel->CloseBtn->onClick.RemoveListener(engine::Bind(this, &OrderPanel::CloseBtnCB));
        m_panel->LeftBtn->onClick.RemoveListener(engine::Bind(this, &OrderPanel::LeftBtnCB));
        m_panel->RightBtn->onClick.RemoveListener(engine::Bind(this, &OrderPanel::RightBtnCB));
        m_panel->RejectionBtn->onClick.RemoveListener(
            engine::Bind(this, &OrderPanel::RejectionBtnCB));
        m_panel->AcceptBtn->onClick.RemoveListener(engine::Bind(this, &OrderPanel::AcceptBtnCB));
        m_panel->NextRejectionBtn->onClick.RemoveListener(
            engine::Bind(this, &OrderPanel::NextRejectionBtnCB));
        m_panel->CompletionBtn->onClick.RemoveListener(
            engine::Bind(this, &OrderPanel::CompletionBtnCB));
        for (Command& command : commands_) {
            if (auto* grey = command.button->sceneObject().GetComponent<GreyButtonCom>()) {
                grey->onGreyClick.RemoveAllListeners();
            }
        }
        EvtDispatcher::RemoveListener(Events::OnOrderSleepFinish,
                                      engine::Bind(this, &OrderPanel::OnOrderSleepFinish));
        EvtDispatcher::RemoveListener(Events::OnOrderFinish,
                                      engine::Bind(this, &OrderPanel::OnOrderFinish));
        if (SupportBehavior::Exists()) {
            SupportBehavior::inst()->m_onUpdate.Remove(engine::Bind(this, &OrderPanel::OnFrame));
        }
    }
    Kestrel::UIObject::Close();
}
