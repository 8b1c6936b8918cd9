// A machine area on the floor: binds to its BaseAreaModel, shows the locked or unlocked look,
// plays the rank animations, runs one work cycle at a time from its animator's clip events,
// holds its output while the output shelf is full and pays the salary once per finished cycle.
//
// Children (see the machine templates): "Lock" with "Lock/UnLockMark"; "Unlock" with
// "Unlock/Models" (first child: the machine model, whose first child carries the Animator and
// the AnimationClipEvent), "Unlock/ConveyorControl" (active only while working),
// "Unlock/StartPoint", "Unlock/EndPoint"; "LvUpPoint" (where the level-up effect shows).
#pragma once

#include <functional>
#include <string>

#include "Framework/Events/EvtArg.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "game/floor/IAnimationClipHost.h"

class AnimationClipEvent;
class BaseAreaModel;
class Shelf;

class BaseArea : public engine::Component, public IAnimationClipHost {
public:
    // Seconds the bool IsWork stays set after a cycle's start.
    static constexpr float kWorkPulseSeconds = 3.0f;
    // Grow-in and shrink of a rank change, and when the grow-in follows a shrink.
    static constexpr float kRankTweenSeconds = 0.5f;
    static constexpr float kRankRegrowDelay = 0.45f;
    // The money text rises from this far above the area.
    static constexpr float kMoneyTextHeight = 5.0f;

    engine::SceneObject* Models = nullptr;
    engine::SceneObject* LockObj = nullptr;
    engine::SceneObject* UnlockObj = nullptr;
    engine::SceneObject* UnLockMarkObj = nullptr;
    engine::SceneObject* ConveyorControl = nullptr;
    engine::SceneObject* StartPoint = nullptr;
    engine::SceneObject* EndPoint = nullptr;
    engine::SceneObject* LvUpPoint = nullptr;
    Shelf* shelf = nullptr;
    BaseAreaModel* baseAreaModel = nullptr;
    int ShelfID = 0;
    bool IsWork = false;
    engine::Animator* animator = nullptr;
    AnimationClipEvent* animationClipEvent = nullptr;

    ~BaseArea() override;

    // The reference length of the work clip in seconds at speed 1.
    virtual float DefaultAnimationTime() const { return 40.0f; }
    void Init(BaseAreaModel& model);
    int ID() const;
    bool IsUnlock() const;
    int GetLevel() const;

    virtual void Add(engine::Transform* input) {}
    virtual engine::Transform* Remove() { return nullptr; }
    // Starts a cycle: IsWork and the conveyor now, the clip after `delay` game seconds, then
    // `callback`.
    virtual void StartWork(float delay, std::function<void()> callback);
    // Ends a cycle after `delay` game seconds: IsWork cleared, conveyor off, then `callback`.
    virtual void StopWork(float delay, std::function<void()> callback);
    // Produces once `condition` holds: at once when it holds now (the clip goes on at its speed);
    // otherwise the clip halts (WorkSpeed 0) until it holds, tested every frame, and then goes on
    // at speed 1 (the next StartWork restores the level's speed).
    void Wait(std::function<bool()> condition);
    // WorkSpeed = DefaultAnimationTime / the model's cycle time.
    void RefreshWorkSpeed();

    void OnAnimationStart() override {}
    void OnAnimationStep() override {}
    // Pays the cycle: the money text, then the salary into the world's coins.
    void OnAnimationStop() override;

    // What the floor report shows.
    long cycles = 0;
    double coinsPaid = 0;
    bool IsWaiting() const { return waiting_; }

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void InitData();
    virtual void InitEvent();
    virtual void InitResources() {}
    void RefreshUnLockMarkState(const EvtArgs& args);
    void RefreshLevel();
    virtual void UnLock();
    void RefreshModelData(engine::SceneObject* model);
    void UpLevel();
    void ShowEffect();
    // The model object whose scale the rank animations change.
    engine::SceneObject* ModelObject() const;

private:
    void OnRankAdd(const EvtArgs& args);
    void OnAreaTimeUp(const EvtArgs& args);
    void OnAreaSalaryUp(const EvtArgs& args);
    void RemoveListeners();
    engine::Routine IWait(std::function<bool()> condition);
    // The delayed halves of StartWork and StopWork; the callback waits in the routine's frame.
    engine::Routine IStartWork(float delay, std::function<void()> callback);
    engine::Routine IStopWork(float delay, std::function<void()> callback);
    void GrowIn();
    bool listening_ = false;
    bool waiting_ = false;
};
