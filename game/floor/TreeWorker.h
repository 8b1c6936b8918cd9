// A plantation worker: reserves a tree of its state, walks to it, works it for the group's
// work time and is paid the group's salary at the end of every job.
//
// Children: "Person" (the walking figure, BasePerson) and "Work" (the working figure, hidden
// except during a job; its first child carries the work animator and the clip-event relay).
#pragma once

#include "Framework/Events/EvtArg.h"
#include "game/floor/BasePerson.h"
#include "game/floor/IAnimationClipHost.h"

class RubberArea;
class TreeObj;
class TreeRoster;
class WorkerModel;
class WorldModel;

// What a tree worker works with, given by the world root when it hires the worker.
struct TreeWorkerSite {
    TreeRoster* trees = nullptr;
    RubberArea* store = nullptr;
    WorldModel* world = nullptr;
};

class TreeWorker : public BasePerson, public IAnimationClipHost {
public:
    static constexpr float kWorkPulseSeconds = 2;
    // How far above the worker its pay floats up.
    static constexpr float kMoneyTextHeight = 5;

    WorkerModel* workerModel = nullptr;
    // From the reservation of a tree until the end of the job.
    bool IsWork = false;
    engine::SceneObject* WorkObj = nullptr;
    engine::Animator* workAnimator = nullptr;

    // Hires the worker into `site`; with `startAtOnce` (the world being built) it starts on its
    // tree's spot without walking.
    void Init(WorkerModel& model, bool startAtOnce, const TreeWorkerSite& site);

    // The tree state this kind works (spiral 0, repair 1).
    virtual int TreeState() const;
    float WorkTime() const;
    // Seconds the work clip lasts at speed 1.
    virtual float DefaultAnimationTime() const { return 40; }

    void TryToGetTree(bool startAtOnce);
    void MoveToTree(TreeObj* tree, bool startAtOnce);
    void StartWork(TreeObj* tree);
    void StopWork();
    void GetReward();
    void RefreshWorkSpeed();
    void MoveToWait();

    void OnAnimationStart() override {}
    void OnAnimationStep() override {}
    void OnAnimationStop() override;

    // The tree being walked to or worked, or null.
    TreeObj* currentTree() const { return tree_; }
    int jobsDone() const { return jobsDone_; }
    // Coins this worker has been paid.
    double coinsPaid() const { return coinsPaid_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Whether the worker must stay off the trees (the spiral workers while the store is full).
    virtual bool MustWait() const { return false; }
    virtual void RaiseFinishWork() {}
    virtual void AddOwnListeners() {}
    virtual void RemoveOwnListeners() {}

    TreeWorkerSite site_;

private:
    void OnTreeStateChange(const EvtArgs& args);
    void OnWorkerLVUp(const EvtArgs& args);

    TreeObj* tree_ = nullptr;
    float pulseLeft_ = 0;
    int jobsDone_ = 0;
    double coinsPaid_ = 0;
    bool listening_ = false;
};
