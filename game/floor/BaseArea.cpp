// A machine area on the floor.
#include "game/floor/BaseArea.h"

#include "Framework/Events/EvtDispatcher.h"
#include "engine/tween/Tween.h"
#include "game/economy/BaseAreaModel.h"
#include "game/economy/WorldModel.h"
#include "game/floor/AnimationClipEvent.h"
#include "game/floor/BaseWorld.h"
#include "game/panels/VFX.h"
#include "game/state/DataStatic.h"
#include "game/util/ToolManager.h"

namespace {
// Gives null both without a live world root and before BaseWorld::Init has set its model, so
// callers test the result before using it.
WorldModel* WorldOf() {
    BaseWorld* world = BaseWorld::Inst();
    return world ? world->worldModel : nullptr;
}
}  // namespace

// Repeats the removal done in OnDestroy; listening_ turns the second call into a no-op. The bound
// listeners point at this object, so none may outlive it.
BaseArea::~BaseArea() {
    RemoveListeners();
}

// Looks the children up by path and leaves a pointer null where the template lacks one, which is
// why later uses test them first.
void BaseArea::Awake() {
    engine::SceneObject& self = sceneObject();
    Models = self.Find("Unlock/Models");
    LockObj = self.Find("Lock");
    UnlockObj = self.Find("Unlock");
    UnLockMarkObj = self.Find("Lock/UnLockMark");
    ConveyorControl = self.Find("Unlock/ConveyorControl");
    StartPoint = self.Find("Unlock/StartPoint");
    EndPoint = self.Find("Unlock/EndPoint");
    LvUpPoint = self.Find("LvUpPoint");
    if (ConveyorControl) ConveyorControl->SetActive(false);
    animationClipEvent = self.GetComponentInChildren<AnimationClipEvent>(true);
    // Without a host the relay drops the clip's events, so OnAnimationStop would not run and
    // finished cycles would go unpaid.
    if (animationClipEvent) animationClipEvent->host = this;
}

// The model is stored first because the later steps read it. InitData asks BaseWorld for the
// shelf, so the shelves must be bound before any area is initialised. The closing refresh gives
// the unlock mark its first state, as the listeners react only to later changes.
void BaseArea::Init(BaseAreaModel& model) {
    baseAreaModel = &model;
    InitData();
    RefreshLevel();
    InitResources();
    InitEvent();
    RefreshUnLockMarkState(EvtDispatcher::NoArgs());
}

int BaseArea::ID() const {
    return baseAreaModel ? baseAreaModel->ID : 0;
}

bool BaseArea::IsUnlock() const {
    return baseAreaModel && baseAreaModel->IsUnlock();
}

// Rank 0 means locked. An area without a model also reports 0 and therefore shows the locked look.
int BaseArea::GetLevel() const {
    return baseAreaModel ? baseAreaModel->Info.Rank : 0;
}

// Leaves shelf null when ShelfID names no shelf of the floor, as its default 0 does, since shelf
// ids start at 1.
void BaseArea::InitData() {
    BaseWorld* world = BaseWorld::Inst();
    shelf = world ? world->GetShelf(ShelfID) : nullptr;
}

// The flag keeps a repeated Init from registering twice, which would run each handler twice per
// event. A listener added here needs its counterpart in RemoveListeners.
void BaseArea::InitEvent() {
    if (listening_) return;
    listening_ = true;
    EvtDispatcher::AddListener(Events::OnRankAdd, engine::Bind(this, &BaseArea::OnRankAdd));
    EvtDispatcher::AddListener(Events::OnAreaTimeUp, engine::Bind(this, &BaseArea::OnAreaTimeUp));
    EvtDispatcher::AddListener(Events::OnAreaSalaryUp,
                               engine::Bind(this, &BaseArea::OnAreaSalaryUp));
    EvtDispatcher::AddListener(Events::OnMoneyChange,
                               engine::Bind(this, &BaseArea::RefreshUnLockMarkState));
    EvtDispatcher::AddListener(Events::OnAreaUnlock,
                               engine::Bind(this, &BaseArea::RefreshUnLockMarkState));
}

void BaseArea::RemoveListeners() {
    if (!listening_) return;
    listening_ = false;
    EvtDispatcher::RemoveListener(Events::OnRankAdd, engine::Bind(this, &BaseArea::OnRankAdd));
    EvtDispatcher::RemoveListener(Events::OnAreaTimeUp,
                                  engine::Bind(this, &BaseArea::OnAreaTimeUp));
    EvtDispatcher::RemoveListener(Events::OnAreaSalaryUp,
                                  engine::Bind(this, &BaseArea::OnAreaSalaryUp));
    EvtDispatcher::RemoveListener(Events::OnMoneyChange,
                                  engine::Bind(this, &BaseArea::RefreshUnLockMarkState));
    EvtDispatcher::RemoveListener(Events::OnAreaUnlock,
                                  engine::Bind(this, &BaseArea::RefreshUnLockMarkState));
}

void BaseArea::OnDestroy() {
    RemoveListeners();
}

// Rank events reach all listening areas; the first argument selects the one that reacts. UpLevel
// reads the rank from the model, so the model must already hold the new rank when the event fires.
void BaseArea::OnRankAdd(const EvtArgs& args) {
    if (baseAreaModel && !args.empty() && args[0].Int() == baseAreaModel->Data.id()) UpLevel();
}

void BaseArea::OnAreaTimeUp(const EvtArgs& args) {
    if (!baseAreaModel || args.empty() || args[0].Int() != baseAreaModel->ID) return;
    RefreshWorkSpeed();
    ShowEffect();
}

// Needs no further refresh than the effect, because OnAnimationStop reads the salary from the
// model at the moment it pays.
void BaseArea::OnAreaSalaryUp(const EvtArgs& args) {
    if (baseAreaModel && !args.empty() && args[0].Int() == baseAreaModel->ID) ShowEffect();
}

// Ignores the arguments and works the state out anew from the model, so one handler serves money
// changes, unlocks and the direct call from Init. An unlocked area returns early: its mark lies
// under "Lock", which RefreshLevel has hidden.
void BaseArea::RefreshUnLockMarkState(const EvtArgs&) {
    if (!baseAreaModel || baseAreaModel->IsUnlock() || !UnLockMarkObj) return;
    WorldModel* world = WorldOf();
    const bool canUnlock =
        world && world->GetGroupAreaState(baseAreaModel->ID) && baseAreaModel->ChackCanUnlock();
    UnLockMarkObj->SetActive(canUnlock);
}

void BaseArea::RefreshLevel() {
    const bool unlocked = GetLevel() != 0;
    if (LockObj) LockObj->SetActive(!unlocked);
    if (UnlockObj) UnlockObj->SetActive(unlocked);
    if (unlocked && Models && Models->childCount() > 0) RefreshModelData(Models->GetChild(0));
}

// Keeps the previous animator when the new model carries none, and takes null so callers can pass
// ModelObject() unchecked.
void BaseArea::RefreshModelData(engine::SceneObject* model) {
    if (!model || model->childCount() == 0) return;
    engine::Animator* next = model->GetChild(0)->GetComponent<engine::Animator>();
    if (next) animator = next;
}

engine::SceneObject* BaseArea::ModelObject() const {
    return Models && Models->childCount() > 0 ? Models->GetChild(0) : nullptr;
}

// Announces the unlock to all areas, which then recheck their own marks, since the mark also
// depends on the group state in the world model.
void BaseArea::UnLock() {
    EvtDispatcher::Trigger(Events::OnAreaUnlock, {baseAreaModel});
}

void BaseArea::GrowIn() {
    engine::SceneObject* model = ModelObject();
    RefreshModelData(model);
    if (!model) return;
    // A shrink still running (it lasts 0.05 s past the regrow) would fight the grow-in.
    engine::Tweens::Kill(&model->transform());
    // The model starts flat, with height 0 and full width and depth, and then only its y scale
    // grows to 1.
    model->transform().localScale = glm::vec3(1, 0, 1);
    engine::Tweens::ScaleAxis(model->transform(), 1, 1.0f, kRankTweenSeconds)
        .SetEase(engine::Ease::OutBack);
}

// Runs after the rank has risen. Rank 1 is the unlock, so there is no old look to shrink and the
// model grows in directly. From rank 2 on it shrinks first and GrowIn follows after 0.45 s, so the
// whole change takes 0.45 + 0.5 = 0.95 s.
void BaseArea::UpLevel() {
    RefreshLevel();
    if (GetLevel() == 1) {
        UnLock();
        GrowIn();
        return;
    }
    engine::SceneObject* model = ModelObject();
    if (!model) return;
    engine::Tweens::ScaleAxis(model->transform(), 1, 0.0f, kRankTweenSeconds)
        .SetEase(engine::Ease::InBack);
    StartRoutine(ToolManager::IDoAction(kRankRegrowDelay, [this] { GrowIn(); }));
}

// Fits the clip to the model's cycle time: with the reference length of 40 s and a cycle time of
// 20 s the speed is 2, and the clip ends after 20 s.
void BaseArea::RefreshWorkSpeed() {
    if (animator && baseAreaModel) {
        animator->SetFloat("WorkSpeed", DefaultAnimationTime() / baseAreaModel->Time());
    }
}

void BaseArea::ShowEffect() {
    if (!baseAreaModel) return;
    VFXType effect = VFXType::Default;
    switch (baseAreaModel->AreaType()) {
        case 1:
            effect = VFXType::machine01LvUp;
            break;
        case 2:
            effect = VFXType::machine02LvUp;
            break;
        case 3:
            effect = VFXType::machine03LvUp;
            break;
        // Other area types have no level-up effect; returning here keeps VFXType::Default from
        // being requested.
        default:
            return;
    }
    if (engine::Transform* shown = VFX::inst()->GetResources(effect)) {
        shown->SetPosition(LvUpPoint ? LvUpPoint->transform().position() : transform().position());
    }
}

// IsWork turns true before the delay starts, so the area already counts as busy while the clip is
// still waiting.
void BaseArea::StartWork(float delay, std::function<void()> callback) {
    IsWork = true;
    if (ConveyorControl) ConveyorControl->SetActive(true);
    StartRoutine(IStartWork(delay, std::move(callback)));
}

engine::Routine BaseArea::IStartWork(float delay, std::function<void()> callback) {
    co_await engine::WaitForSeconds{delay};
    if (animator) animator->SetBool("IsWork", true);
    // Sets the speed anew for each cycle, because a halted Wait leaves the clip at speed 1 instead
    // of the level's speed.
    RefreshWorkSpeed();
    // The pulse ends in a routine of its own, so the callback below need not wait 3 s for it. A
    // clip shorter than the pulse has its bool cleared earlier, by OnAnimationStop.
    StartRoutine(ToolManager::IDoAction(kWorkPulseSeconds, [this] {
        if (animator) animator->SetBool("IsWork", false);
    }));
    if (callback) callback();
}

void BaseArea::StopWork(float delay, std::function<void()> callback) {
    StartRoutine(IStopWork(delay, std::move(callback)));
}

// The callback comes last so that it may start the next cycle at once. Run earlier, its StartWork
// would have IsWork and the conveyor switched off again by the lines that follow.
engine::Routine BaseArea::IStopWork(float delay, std::function<void()> callback) {
    co_await engine::WaitForSeconds{delay};
    IsWork = false;
    if (ConveyorControl) ConveyorControl->SetActive(false);
    if (callback) callback();
}

void BaseArea::Wait(std::function<bool()> condition) {
    StartRoutine(IWait(std::move(condition)));
}

engine::Routine BaseArea::IWait(std::function<bool()> condition) {
    // Room at once: the clip never halted and goes on at its level's speed. (Resuming at speed 1
    // here too would stretch every cycle's second half to the clip's reference length, whatever
    // the time level.)
    if (condition()) {
        Remove();
        co_return;
    }
    // From here the area reports itself as waiting. At speed 0 the clip cannot reach its stop
    // event, so the cycle's pay is held back together with its output.
    waiting_ = true;
    if (animator) animator->SetFloat("WorkSpeed", 0.0f);
    while (!condition()) co_await engine::NextFrame{};
    waiting_ = false;
    // The output is taken only after the condition has held in this same frame, with no wait in
    // between during which the room could be used up.
    Remove();
    if (animator) animator->SetFloat("WorkSpeed", 1.0f);
}

// Called through AnimationClipEvent when the clip reports its stop, which makes the clip, not a
// timer, decide when a cycle is paid.
void BaseArea::OnAnimationStop() {
    if (!baseAreaModel) return;
    // The clip ends its cycle here; clearing the bool keeps a fast clip from starting a second
    // cycle on the same input while the start pulse is still on.
    if (animator) animator->SetBool("IsWork", false);
    VFX::inst()->ShowMoneyEffect(baseAreaModel->SalaryStr(),
                                 transform().position() + glm::vec3(0, kMoneyTextHeight, 0));
    // Read once, so the area's own total and the world's coins grow by the same amount. The two
    // counters advance even when there is no world to pay into.
    const double salary = baseAreaModel->Salary();
    ++cycles;
    coinsPaid += salary;
    if (WorldModel* world = WorldOf()) world->SetCoin(salary);
}
