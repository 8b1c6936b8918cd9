// Tree workers: reservation, walking, the work clip and the pay.
#include "game/floor/TreeWorker.h"

#include "Framework/Events/EvtDispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/economy/WorkerModel.h"
#include "game/economy/WorldModel.h"
#include "game/floor/AnimationClipEvent.h"
#include "game/floor/TreeObj.h"
#include "game/floor/TreeRoster.h"
#include "game/panels/VFX.h"
#include "game/util/SceneObjectExtension.h"

void TreeWorker::Awake() {
    BasePerson::Awake();
    WorkObj = sceneObject().Find("Work");
    if (!WorkObj) return;
    workAnimator = WorkObj->GetComponentInChildren<engine::Animator>(true);
    if (WorkObj->childCount() > 0) {
        if (auto* relay = WorkObj->GetChild(0)->GetComponent<AnimationClipEvent>()) {
            // The relay sits on the first child of "Work" and needs this worker as its host.
            relay->host = this;
        }
    }
    WorkObj->SetActive(false);
}

void TreeWorker::Init(WorkerModel& model, bool startAtOnce, const TreeWorkerSite& site) {
    workerModel = &model;
    site_ = site;
    // A repeated Init replaces the model and the site but must not subscribe twice, or each event
    // would be handled twice.
    if (!listening_) {
        EvtDispatcher::AddListener(Events::OnTreeStateChange,
                                   engine::Bind(this, &TreeWorker::OnTreeStateChange));
        EvtDispatcher::AddListener(Events::OnWorkerLVUp,
                                   engine::Bind(this, &TreeWorker::OnWorkerLVUp));
        AddOwnListeners();
        listening_ = true;
    }
    TryToGetTree(startAtOnce);
}

int TreeWorker::TreeState() const {
    engine::Log::Error("Must override!");
    return 0;
}

float TreeWorker::WorkTime() const {
    return workerModel ? workerModel->Time() : DefaultAnimationTime();
}

// MustWait comes before GetTree because GetTree reserves what it returns; a worker that cannot
// work would otherwise block a tree.
void TreeWorker::TryToGetTree(bool startAtOnce) {
    if (MustWait()) {
        MoveToWait();
        return;
    }
    TreeObj* tree = site_.trees ? site_.trees->GetTree(TreeState()) : nullptr;
    if (tree) {
        MoveToTree(tree, startAtOnce);
    } else {
        MoveToWait();
    }
}

void TreeWorker::MoveToTree(TreeObj* tree, bool startAtOnce) {
    // Set before the walk, not on arrival, so that events on the way do not make the worker
    // reserve another tree.
    IsWork = true;
    tree_ = tree;
    if (startAtOnce) {
        StartWork(tree);
        return;
    }
    const glm::vec3 spot = TreeState() == 0 ? tree->SpiralWorkerPos() : tree->RepairWorkerPos();
    MoveTo(spot, [this, tree] { StartWork(tree); });
}

void TreeWorker::StartWork(TreeObj* tree) {
    IsWork = true;
    tree_ = tree;
    const glm::vec3 spot = TreeState() == 0 ? tree->SpiralWorkerPos() : tree->RepairWorkerPos();
    // Without an agent, or when the agent refuses the warp, the transform is set directly.
    if (!agent || !agent->Warp(spot)) transform().SetPosition(spot);
    if (agent) agent->SetStopped(true);
    SceneObjectExtension::LookAtXZ(transform(), tree->transform().position());
    // The tree counts down on its own from here and changes state after WorkTime, apart from the
    // worker's clip.
    tree->ChangeState(WorkTime());
    if (PersonObj) PersonObj->SetActive(false);
    if (WorkObj) WorkObj->SetActive(true);
    if (workAnimator) {
        workAnimator->Rebind();
        workAnimator->SetBool("IsWork", true);
    }
    RefreshWorkSpeed();
    // "IsWork" on the animator is a pulse: Update clears it once this time has run out.
    pulseLeft_ = kWorkPulseSeconds;
}

void TreeWorker::Update() {
    // The countdown crosses zero in a single frame, so the flag is cleared once per job.
    if (pulseLeft_ > 0 && (pulseLeft_ -= engine::Time::deltaTime()) <= 0 && workAnimator) {
        workAnimator->SetBool("IsWork", false);
    }
}

void TreeWorker::RefreshWorkSpeed() {
    // Fits the clip to the work time: a 40 s clip with a work time of 20 s plays at speed 2.
    if (workAnimator) workAnimator->SetFloat("WorkSpeed", DefaultAnimationTime() / WorkTime());
}

void TreeWorker::OnAnimationStop() {
    StopWork();
    GetReward();
    RaiseFinishWork();
}

void TreeWorker::StopWork() {
    if (PersonObj) PersonObj->SetActive(true);
    if (WorkObj) WorkObj->SetActive(false);
    // The old job must be cleared before TryToGetTree, which may at once set IsWork and tree_ for
    // the next one; clearing afterwards would wipe that reservation.
    IsWork = false;
    tree_ = nullptr;
    ++jobsDone_;
    TryToGetTree(false);
}

void TreeWorker::GetReward() {
    if (!workerModel || !site_.world) return;
    VFX::inst()->ShowMoneyEffect(workerModel->SalaryStr(),
                                 transform().position() + glm::vec3(0, kMoneyTextHeight, 0));
    const double salary = workerModel->Salary();
    coinsPaid_ += salary;
    site_.world->SetCoin(salary);
}

void TreeWorker::MoveToWait() {
    MoveTo(BirthPoint);
}

void TreeWorker::OnTreeStateChange(const EvtArgs& args) {
    // IsWork stays false on the way to the waiting place, so a worker can be called back before it
    // gets there.
    if (!IsWork && !args.empty() && args[0].Int() == TreeState()) TryToGetTree(false);
}

void TreeWorker::OnWorkerLVUp(const EvtArgs& args) {
    // The event reaches all tree workers that listen; only the one whose model has this Id adjusts
    // its clip.
    if (workerModel && !args.empty() && args[0].Int() == workerModel->Id) RefreshWorkSpeed();
}

// The listeners are bound to this object, so they have to go before it does. A worker that never
// had Init called has none to remove and leaves early.
void TreeWorker::OnDestroy() {
    BasePerson::OnDestroy();
    if (!listening_) return;
    EvtDispatcher::RemoveListener(Events::OnTreeStateChange,
                                  engine::Bind(this, &TreeWorker::OnTreeStateChange));
    EvtDispatcher::RemoveListener(Events::OnWorkerLVUp,
                                  engine::Bind(this, &TreeWorker::OnWorkerLVUp));
    RemoveOwnListeners();
    listening_ = false;
}
