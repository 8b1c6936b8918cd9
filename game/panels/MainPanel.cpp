/*
 * Runs the main HUD: coin display and coin bursts, the order button, the current task and the
 * hold-to-speed-up button. Init() finds the view, Init(world) fills it and adds the listeners, and
 * from then on events and the per-frame OnUpdate keep it current. Coins shown flying are not yet
 * in the balance: they wait in pending_ until their burst ends, or until Close pays out what is
 * left. Order state, warehouse state and cooldown meet in RefreshOrderState, while the speed-up
 * shares the gauge Power and the global time scale with OnUpdate.
 */
#include "game/panels/MainPanel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "Framework/Buff/BuffMgr.h"
#include "Framework/Core/Mgr.h"
#include "Framework/Core/SupportBehavior.h"
#include "Framework/Events/EvtDispatcher.h"
#include "Framework/UI/UIManager.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/Const.h"
#include "game/economy/WorldModel.h"
#include "game/floor/BaseWorld.h"
#include "game/orders/OrderModel.h"
#include "game/orders/OrderPanel.h"
#include "game/orders/OrderTime.h"
#include "game/panels/ADButton.h"
#include "game/panels/MainPanelCom.h"
#include "game/panels/SpeedUpButton.h"
#include "game/panels/TaskPanel.h"
#include "game/services/GameServices.h"
#include "game/state/DataStatic.h"
#include "game/tasks/TaskModel.h"
#include "game/ui/RedPointCom.h"
#include "game/ui/RedPointHandler.h"
#include "game/ui/UISound.h"
#include "game/ui/UITip.h"

namespace {

// The radius is in the local units of the coins' parent. A coin that flies to a target lives 0.5 +
// 0.5 = 1 second, and one that just bursts 0.5 + 0.2 = 0.7.
constexpr float kBurstRadius = 150;
constexpr float kBurstSeconds = 0.5f;
constexpr float kFlySeconds = 0.5f;
constexpr float kShrinkSeconds = 0.2f;
// How fast the speed-up glow turns while the game runs fast.
constexpr float kEffectDegreesPerSecond = 120;
// The scale a flying coin has shrunk to when it reaches its target.
constexpr float kLandedScale = 0.4f;
constexpr float kPressTweenSeconds = 0.3f;

// Accepts null, so a widget that may be absent needs no check at the call.
void SetShown(engine::Component* widget, bool on) {
    if (widget) widget->sceneObject().SetActive(on);
}

}  // namespace

// Finds the view and gathers the rect of every selectable below the root for CoversScreenBox. The
// walk uses its own stack and includes inactive objects, since they may be shown later.
// Selectables added after this call are not in the list.
void MainPanel::Init() {
    Kestrel::UIObject::Init();
    m_panel = m_go ? m_go->GetComponent<MainPanelCom>() : nullptr;
    if (!m_panel) throw std::runtime_error("MainPanel: the template has no MainPanelCom");
    buttons_.clear();
    std::vector<engine::SceneObject*> open{m_go.get()};
    while (!open.empty()) {
        engine::SceneObject* o = open.back();
        open.pop_back();
        if (o->GetComponent<engine::Selectable>()) {
            if (auto* rect = o->GetComponent<engine::RectTransform>()) buttons_.push_back(rect);
        }
        for (const auto& child : o->children()) open.push_back(child.get());
    }
}

// Tells whether a box on the screen touches an active button. Each button's rectangle is widened
// by the box's half size, so testing the centre is enough: a button from x 100 to 200 and a half
// width of 20 accept centres from 80 to 220, edges included.
bool MainPanel::CoversScreenBox(const glm::vec2& center, const glm::vec2& halfSize) const {
    for (engine::RectTransform* rect : buttons_) {
        if (!rect->sceneObject().activeInHierarchy()) continue;
        rect->LayoutPath();
        const auto corners = rect->WorldCorners();
        // Two opposite corners span the rectangle; min and max below sort them, whichever way the
        // screen axes run.
        const glm::vec2 a = engine::RectTransform::WorldToScreen(corners[0]);
        const glm::vec2 b = engine::RectTransform::WorldToScreen(corners[2]);
        const glm::vec2 lo = glm::min(a, b) - halfSize, hi = glm::max(a, b) + halfSize;
        if (center.x >= lo.x && center.x <= hi.x && center.y >= lo.y && center.y <= hi.y) {
            return true;
        }
    }
    return false;
}

// Needs the view found by the parameterless Init; without it both steps return at once. The world
// is stored first because InitData reads its balances, and it may be null, which leaves the coin
// texts as they are.
void MainPanel::Init(WorldModel* world) {
    worldModel = world;
    InitData();
    InitEvent();
}

void MainPanel::InitData() {
    if (!m_panel) return;
    if (worldModel) {
        m_panel->CoinTxt->SetText(worldModel->CoinStr());
        m_panel->MapCoinTxt->SetText(worldModel->MapCoinStr());
    }
    // ShowMoney passes this object to the bursts just to name the parent the coins are put under,
    // so it can stay hidden.
    m_panel->MoneyObj->SetActive(false);
    // Registered before RefreshOrderState below sets the badge's state by its path.
    m_panel->OrderBadge->Regist();
    if (m_panel->AdBtn) m_panel->AdBtn->sceneObject().SetActive(GameServices::HasAdAdapter());
    // The cooldown is not saved: a desk that was cooling when the game stopped wakes 10 s after
    // the HUD comes up. A HUD opened again while the timer runs leaves that timer alone.
    if (!DataStatic::worldModels.empty()) {
        OrderModel* orders = DataStatic::CurrentWorld().orderModel.get();
        if (orders && orders->IsSleep() && !BuffMgr::Inst().HasBuff<OrderTime>()) {
            BuffMgr::Inst().AddBuff(std::make_shared<OrderTime>(OrderModel::kRestartSleepSeconds));
        }
    }
    RefreshOrderState({});
    RefreshPowerProgress();
    SetTask({});
}

// A second Init(world) refreshes the data but adds no listener twice, thanks to bound_. Each
// listener added here has its counterpart in RemoveEvents.
void MainPanel::InitEvent() {
    if (!m_panel || bound_) return;
    bound_ = true;
    m_panel->OrderBtn->onClick.AddListener(engine::Bind(this, &MainPanel::OrderBtnCB));
    m_panel->TaskBtn->onClick.AddListener(engine::Bind(this, &MainPanel::TaskBtnCB));
    m_panel->SpeedUpBtn->PresseEvt.AddListener(engine::Bind(this, &MainPanel::SpeedUpBtnCB));
    m_panel->TaskRewardBtn->onClick.AddListener(engine::Bind(this, &MainPanel::TaskRewardBtnCB));
    EvtDispatcher::AddListener(Events::OnMoneyChange, engine::Bind(this, &MainPanel::RefreshCoin));
    EvtDispatcher::AddListener(Events::OnOrderStateChange,
                               engine::Bind(this, &MainPanel::RefreshOrderState));
    EvtDispatcher::AddListener(Events::OnRefreshTaskUI,
                               engine::Bind(this, &MainPanel::RefreshTask));
    EvtDispatcher::AddListener(Events::OnTaskGetReward, engine::Bind(this, &MainPanel::SetTask));
    if (SupportBehavior* driver = SupportBehavior::inst())
        driver->m_onUpdate.Add(engine::Bind(this, &MainPanel::OnUpdate));
}

// The widgets' listeners are touched just while the view and its root exist; those on the
// dispatcher and the frame driver must go in any case, as they hold this panel.
void MainPanel::RemoveEvents() {
    if (!bound_) return;
    bound_ = false;
    if (m_panel && m_go) {
        m_panel->OrderBtn->onClick.RemoveListener(engine::Bind(this, &MainPanel::OrderBtnCB));
        m_panel->TaskBtn->onClick.RemoveListener(engine::Bind(this, &MainPanel::TaskBtnCB));
        m_panel->SpeedUpBtn->PresseEvt.RemoveListener(engine::Bind(this, &MainPanel::SpeedUpBtnCB));
        m_panel->TaskRewardBtn->onClick.RemoveListener(
            engine::Bind(this, &MainPanel::TaskRewardBtnCB));
    }
    EvtDispatcher::RemoveListener(Events::OnMoneyChange,
                                  engine::Bind(this, &MainPanel::RefreshCoin));
    EvtDispatcher::RemoveListener(Events::OnOrderStateChange,
                                  engine::Bind(this, &MainPanel::RefreshOrderState));
    EvtDispatcher::RemoveListener(Events::OnRefreshTaskUI,
                                  engine::Bind(this, &MainPanel::RefreshTask));
    EvtDispatcher::RemoveListener(Events::OnTaskGetReward, engine::Bind(this, &MainPanel::SetTask));
    if (SupportBehavior::Exists())
        SupportBehavior::inst()->m_onUpdate.Remove(engine::Bind(this, &MainPanel::OnUpdate));
}

void MainPanel::CloseBtnCB() {
    if (Mgr::uiMgr) Mgr::uiMgr->Close<MainPanel>(true, false);
}

void MainPanel::Close() {
    // While the widgets still exist.
    RemoveEvents();
    // The badge's parents do not stay lit for a button that is gone.
    if (m_panel && m_go) RedPointHandler::ShowState(m_panel->OrderBadge->path, false);
    // The time scale is global, so without this a HUD closed during a speed-up would leave the
    // game running fast.
    if (speedUp_) SpeedUp(false);
    Kestrel::UIObject::Close();
    // The bursts stop with the HUD's objects; their coins are not lost.
    std::vector<std::pair<std::uint64_t, double>> left;
    // The list is emptied before the first amount is paid, so whatever reacts to the balance
    // change no longer counts these coins as pending.
    left.swap(pending_);
    for (const auto& [burst, num] : left) DataStatic::CurrentWorld().SetCoin(num);
}

// --- coins -------------------------------------------------------------------------------

void MainPanel::RefreshCoin(const EvtArgs&) {
    if (m_panel && worldModel) m_panel->CoinTxt->SetText(worldModel->CoinStr());
}

std::string MainPanel::CoinText() const {
    return m_panel ? m_panel->CoinTxt->text() : std::string();
}

// Coins on their way to the balance. Two bursts of 50 and 120 still in the air give 170.
double MainPanel::PendingCoins() const {
    double sum = 0;
    for (const auto& entry : pending_) sum += entry.second;
    return sum;
}

// Plays a burst that flies to the coin icon and credits the amount when it ends. Without a view
// there is nothing to animate, so the amount is credited at once.
void MainPanel::ShowMoney(const glm::vec3& startPos, double num) {
    if (!m_panel) {
        DataStatic::CurrentWorld().SetCoin(num);
        return;
    }
    const std::uint64_t burst = nextBurst_++;
    // Entered before the routine starts: the amount then has an owner from the first moment, and
    // Close can pay it if the routine is cut short.
    pending_.emplace_back(burst, num);
    m_panel->StartRoutine(CoinBurst(burst, CurrencyType::CASH, startPos, m_panel->MoneyObj,
                                    &m_panel->CoinIconImg->transform(), false));
}

// Pays the amount in both cases, with the animation if a HUD is open and directly if not.
void MainPanel::FlyCoinsOrCredit(const glm::vec3& startPos, double num) {
    if (MainPanel* hud = Mgr::uiMgr ? Mgr::uiMgr->Get<MainPanel>() : nullptr) {
        hud->ShowMoney(startPos, num);
    } else {
        DataStatic::CurrentWorld().SetCoin(num);
    }
}

void MainPanel::CreateObjEffect(CurrencyType type, const glm::vec3& pos, double num,
                                engine::SceneObject* baseobj, engine::Transform* tragetTra,
                                bool isOnlyBlow) {
    if (!m_panel) return;
    const std::uint64_t burst = nextBurst_++;
    // A burst in another currency is for show and is entered with 0, so it adds no coins to the
    // balance when it ends.
    pending_.emplace_back(burst, type == CurrencyType::CASH ? num : 0);
    m_panel->StartRoutine(CoinBurst(burst, type, pos, baseobj, tragetTra, isOnlyBlow));
}

// Sends out the coins one by one and then credits the whole amount once, not per coin. The credit
// comes after kCoinCount gaps, the first lying before the first coin, plus the credit delay. The
// waits use real time, so a speed-up or pause does not shift them. The position is taken by value
// because the routine outlives the caller's variable.
engine::Routine MainPanel::CoinBurst(std::uint64_t burst, CurrencyType type, glm::vec3 pos,
                                     engine::SceneObject* baseobj, engine::Transform* tragetTra,
                                     bool isOnlyBlow) {
    for (int i = 0; i < kCoinCount; ++i) {
        co_await engine::WaitForSecondsRealtime{kCoinGapSeconds};
        if (isOnlyBlow) {
            CreateCoinAnim(i, type, pos, baseobj);
        } else {
            CreateCoinAnim(i, type, pos, baseobj, tragetTra);
        }
    }
    co_await engine::WaitForSecondsRealtime{kCreditDelaySeconds};
    // No sound if the burst is no longer pending, since then nothing was credited here.
    if (Credit(burst)) PlayUISound(UISound::Coin);
}

// Pays one burst at most once: the entry is removed on payment, and an unknown number returns
// false.
bool MainPanel::Credit(std::uint64_t burst) {
    auto it = std::find_if(pending_.begin(), pending_.end(),
                           [burst](const auto& entry) { return entry.first == burst; });
    if (it == pending_.end()) return false;
    // The amount is copied because erasing the entry invalidates the iterator. Erasing before
    // paying keeps PendingCoins right for anyone who reacts to the new balance.
    const double num = it->second;
    pending_.erase(it);
    // The world in play when the coins land, which need not be the one the HUD shows.
    if (!DataStatic::worldModels.empty()) DataStatic::CurrentWorld().SetCoin(num);
    return true;
}

// Makes one coin beside baseobj, tilted at random between -90 and 90 degrees. On null `start` is
// not set, so callers must check the coin before using it.
engine::SceneObject* MainPanel::SpawnCoin(const glm::vec3& pos, engine::SceneObject* baseobj,
                                          glm::vec3& start) {
    if (!baseobj || !baseobj->parent() || !m_panel) return nullptr;
    engine::SceneObject* parent = baseobj->parent();
    engine::SceneObject* coin = engine::ContentLoader::Instantiate(m_panel->coinTemplate, parent);
    if (!coin) return nullptr;
    std::uniform_real_distribution<float> angle(-90.0f, 90.0f);
    engine::Transform& t = coin->transform();
    t.localScale = glm::vec3(1.0f);
    t.SetLocalEulerAngles({0.0f, 0.0f, angle(looks_)});
    coin->SetActive(true);
    // The world position is turned into the parent's local space, in which the callers' moves are
    // computed.
    start = parent->transform().InverseTransformPoint(pos);
    t.localPosition = start;
    return coin;
}

// The burst without a target: the coin jumps to a random point around its start, shrinks to
// nothing and is destroyed.
void MainPanel::CreateCoinAnim(int, CurrencyType, const glm::vec3& pos,
                               engine::SceneObject* baseobj) {
    glm::vec3 start;
    engine::SceneObject* coin = SpawnCoin(pos, baseobj, start);
    if (!coin) return;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // The square root spreads the points evenly over the disc. A quarter of its area lies within
    // half the radius, and a draw of 0.25 gives just that: 0.5 * 150 = 75. Without the root it
    // would be 37.5 and the coins would crowd the centre.
    const float r = std::sqrt(unit(looks_)) * kBurstRadius;
    const float a = unit(looks_) * 2.0f * std::numbers::pi_v<float>;
    engine::Ref<engine::SceneObject> ref(coin);
    engine::Tweens::LocalMove(coin->transform(),
                              start + glm::vec3(r * std::cos(a), r * std::sin(a), 0), kBurstSeconds)
        .OnComplete([ref] {
            // The coin may have gone with the HUD while the tween ran, so each stage asks the
            // reference again.
            engine::SceneObject* c = ref.get();
            if (!c) return;
            engine::Tweens::Scale(c->transform(), glm::vec3(0.0f), kShrinkSeconds)
                .SetEase(engine::Ease::OutBack)
                .OnComplete([ref] {
                    if (engine::SceneObject* done = ref.get()) engine::Destroy(done);
                });
        });
}

// The burst with a target: the same random jump, then a flight to the target, where the coin is
// destroyed.
void MainPanel::CreateCoinAnim(int index, CurrencyType, const glm::vec3& pos,
                               engine::SceneObject* baseobj, engine::Transform* tragetTra) {
    glm::vec3 start;
    engine::SceneObject* coin = SpawnCoin(pos, baseobj, start);
    if (!coin || !tragetTra) return;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float r = std::sqrt(unit(looks_)) * kBurstRadius;
    const float a = unit(looks_) * 2.0f * std::numbers::pi_v<float>;
    engine::Ref<engine::SceneObject> ref(coin);
    engine::Ref<engine::SceneObject> target(&tragetTra->sceneObject());
    engine::Tweens::LocalMove(coin->transform(),
                              start + glm::vec3(r * std::cos(a), r * std::sin(a), 0), kBurstSeconds)
        .OnComplete([ref, target, index] {
            engine::SceneObject* c = ref.get();
            engine::SceneObject* goal = target.get();
            if (!c || !goal || !c->parent()) return;
            engine::Transform& t = c->transform();
            // Worked out when the flight starts, not when the coin is made, so a target that moved
            // during the jump is still met. Later movement is not followed.
            const glm::vec3 end =
                c->parent()->transform().InverseTransformPoint(goal->transform().position());
            engine::Tweens::LocalRotate(t, glm::vec3(0.0f), kFlySeconds);
            // Turning, shrinking and flying run side by side for the same 0.5 seconds. InQuart
            // keeps the coin large for long: halfway the progress is 0.5^4 = 0.0625, so the scale
            // is 1 - 0.6 * 0.0625, about 0.96.
            engine::Tweens::Scale(t, glm::vec3(kLandedScale), kFlySeconds)
                .SetEase(engine::Ease::InQuart);
            engine::Tweens::LocalMove(t, end, kFlySeconds).OnComplete([ref, target, index] {
                if (engine::SceneObject* done = ref.get()) engine::Destroy(done);
                engine::SceneObject* icon = target.get();
                // Just the first coin of a burst makes the icon jump, otherwise each landing would
                // start the effect anew.
                if (index != 0 || !icon) return;
                // A punch from another burst may still be running. Starting from exactly 1 keeps
                // its leftover size from becoming the new base, and the end callback sets 1 again.
                icon->transform().localScale = glm::vec3(1.0f);
                engine::Tweens::PunchScale(icon->transform(), glm::vec3(0.2f), 0.3f, 60, 0.0f)
                    .OnComplete([target] {
                        if (engine::SceneObject* i = target.get())
                            i->transform().localScale = glm::vec3(1.0f);
                    });
            });
        });
}

// --- orders ------------------------------------------------------------------------------

void MainPanel::OrderBtnCB() {
    PlayUISound(UISound::Tap);
    if (!Mgr::uiMgr) return;
    if (auto* panel = Mgr::uiMgr->Add<OrderPanel>(true)) {
        panel->Init(DataStatic::CurrentWorld().orderModel.get());
    }
}

void MainPanel::RefreshOrderTime(const std::string& time) {
    if (m_panel) m_panel->OrderTimeTxt->SetText(time);
}

void MainPanel::RefreshOrderState(const EvtArgs&) {
    if (!m_panel) return;
    OrderModel* orders =
        DataStatic::worldModels.empty() ? nullptr : DataStatic::CurrentWorld().orderModel.get();
    // Without a world or an order model the desk counts as awake with nothing to claim.
    const bool asleep = orders && orders->IsSleep();
    // OnUpdate reads this text's active state to decide whether the countdown needs work.
    SetShown(m_panel->OrderTimeTxt, asleep);
    // The order button's badge (its OrderTip dot): a finished order waits to be claimed, or the
    // warehouses are full and only an order empties them.
    const bool claimable = orders && !asleep && orders->GetOrderItem().has_value() &&
                           orders->GetOrderItem()->OrderState == OrderState::Completion;
    // Full warehouses light the badge even when there is no order or the desk is asleep.
    RedPointHandler::ShowState(m_panel->OrderBadge->path, claimable || warehousesFull_);
}

// --- tasks -------------------------------------------------------------------------------

void MainPanel::TaskBtnCB() {
    PlayUISound(UISound::Tap);
    if (Mgr::uiMgr) Mgr::uiMgr->Add<TaskPanel>(true);
}

void MainPanel::TaskRewardBtnCB() {
    auto model = DataStatic::GetTaskModel();
    if (!model || !task || !m_panel) return;
    PlayUISound(UISound::Tap);
    const glm::vec3 from = m_panel->TaskRewardBtn->transform().position();
    model->GetReward(from.x, from.y, from.z, *task);
}

// Shows the first task in the model's list, or hides the task area when there is none. `task` is a
// plain pointer into that list and owns nothing, so it has to be fetched again when the list
// changes.
void MainPanel::SetTask(const EvtArgs&) {
    if (!m_panel) return;
    auto model = DataStatic::GetTaskModel();
    if (!model || model->tasks.empty()) {
        task = nullptr;
        m_panel->TaskTra->sceneObject().SetActive(false);
        RefreshTaskTip();
        return;
    }
    task = model->tasks.front().get();
    m_panel->TaskTra->sceneObject().SetActive(true);
    m_panel->TaskInfoTxt->SetText(task->GetInfoTxt());
    // Passing the task's own id gets through the filter in RefreshTask, which then draws the
    // progress and the reward button.
    RefreshTask({task->id});
}

void MainPanel::RefreshTaskTip() {
    auto model = DataStatic::GetTaskModel();
    m_panel->TaskTip->sceneObject().SetActive(model && model->HasTaskFinish());
}

// The first argument is the id of the task that changed. The tip is refreshed for every call, the
// rest just for the task on display: with task 7 shown, an event for task 9 changes the tip alone.
// The type is checked before Int() is read.
void MainPanel::RefreshTask(const EvtArgs& args) {
    if (!m_panel) return;
    RefreshTaskTip();
    if (!task || args.empty() || !args[0].IsInt() || task->id != args[0].Int()) return;
    m_panel->TaskRewardBtn->sceneObject().SetActive(task->IsFinish());
    m_panel->TaskProgressSld->SetValue(task->GetProgress(), false);
    m_panel->TaskScaleTxt->SetText(task->GetPercentage());
}

// --- speed-up ----------------------------------------------------------------------------

void MainPanel::RefreshPowerProgress() {
    if (!m_panel) return;
    // Clamped because the gauge moves by whole frames: the refill still adds one at exactly full,
    // and draining can end just below zero.
    m_panel->ProgressImg->fillAmount = std::clamp(Power / kFullPower, 0.0f, 1.0f);
    m_panel->SpeedUpBtn->SetInteractable(Power > 0);
}

void MainPanel::OnUpdate() {
    // Exactly 1: no refill while sped up, nor while the game is paused.
    if (Power <= kFullPower && engine::Time::timeScale() == 1.0f) {
        Power += engine::Time::deltaTime();
        RefreshPowerProgress();
    }
    if (!m_panel) return;
    // The state is compared with the last one so that the tip and the badge are touched just when
    // it flips. warehousesFull_ is stored first because RefreshOrderState reads it.
    if (const bool full = WarehousesFull(); full != warehousesFull_) {
        warehousesFull_ = full;
        SetShown(m_panel->OrderFullTip, full);
        RefreshOrderState(EvtDispatcher::NoArgs());
    }
    if (speedUp_) {
        // Turned by unscaled time, so the sped-up game does not speed up the glow: 120 degrees a
        // second is 2 degrees a frame at 60 frames a second.
        engine::Transform& glow = m_panel->SpeedEffect->transform();
        glow.SetLocalEulerAngles({0, 0,
                                  glow.localEulerAngles().z -
                                      kEffectDegreesPerSecond * engine::Time::unscaledDeltaTime()});
    }
    if (!m_panel->OrderTimeTxt->sceneObject().activeSelf()) return;
    if (const OrderTime* timer = BuffMgr::Inst().GetBuff<OrderTime>()) {
        std::string time = timer->GetTimeStr();
        // The text is set just when the string differs from the last one, not on every frame.
        if (time != shownOrderTime_) {
            RefreshOrderTime(time);
            shownOrderTime_ = std::move(time);
        }
    }
}

// Asks the floor if there is one and falls back on the world model's numbers if not. A world
// without warehouses never counts as full.
bool MainPanel::WarehousesFull() {
    if (const BaseWorld* floor = BaseWorld::Inst()) {
        return !floor->warehouses.empty() && floor->IsAllWarehouseFull();
    }
    if (DataStatic::worldModels.empty()) return false;
    const WorldModel& world = DataStatic::CurrentWorld();
    // Compares the total stock with the total room: three warehouses are full once they hold three
    // times the maximum of one.
    return !world.warehouses.empty() &&
           world.AllWarehouseResourcesNum() >=
               static_cast<int>(world.warehouses.size()) * Const::WarehouseMaxResourcesNum;
}

// State -1 starts the speed-up, 0 drains the gauge while the button is held and 1 stops it. With
// an empty gauge nothing starts, and just the press shows the tip.
void MainPanel::SpeedUpBtnCB(int state) {
    if (Power <= 0) {
        if (state == -1) ShowTip(Localized("SpeedUpEmpty"));
        return;
    }
    switch (state) {
        case -1:
            PlayUISound(UISound::Press);
            SpeedUp(true);
            break;
        case 0:
            Power -= engine::Time::deltaTime();
            RefreshPowerProgress();
            // Stopping here matters because the later release is turned away by the check at the
            // top while the gauge is empty. State 0 does not start the speed-up again, so that
            // takes a new press.
            if (Power <= 0) SpeedUp(false);
            break;
        case 1:
            SpeedUp(false);
            break;
        default:
            break;
    }
}

void MainPanel::SpeedUp(bool on) {
    // A held button with an empty gauge asks to stop on every frame; once is enough.
    if (on == speedUp_) return;
    speedUp_ = on;
    // Set before the view is checked, so the time scale follows the flag even without widgets.
    engine::Time::SetTimeScale(on ? kSpeedUpScale : 1.0f);
    if (!m_panel) return;
    m_panel->SpeedEffect->SetActive(on);
    engine::Transform& button = m_panel->SpeedUpBtn->transform();
    // A quick press and release would otherwise leave two tweens pulling the button to different
    // sizes.
    engine::Tweens::Kill(&button);
    engine::Tweens::Scale(button, glm::vec3(on ? kPressedScale : 1.0f), kPressTweenSeconds);
}
