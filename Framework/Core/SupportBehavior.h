// The persistent per-frame driver: callback lists for update, fixed update and late update, and
// callbacks delayed in game time or real time.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"

// The wait of one delayed callback; the callback itself is the entry's listener in m_cbs.
struct SupportTask {
    float m_duration = 0;        // seconds still to wait
    bool m_unTimeScale = false;  // counted in real time rather than game time
};

class SupportBehavior : public engine::Component {
public:
    // The driver, created on first use on a persistent object "SupBehavior"; null once the
    // application is quitting.
    static SupportBehavior* inst();
    // True when a driver exists (without creating one).
    static bool Exists();

    // Run every frame, every fixed step and every late frame step, newest first. A callback's
    // exception is not caught and ends that run.
    using CallbackList = engine::ListenerList<void(), engine::ListenerOrder::NewestFirst>;
    CallbackList m_onUpdate;
    CallbackList m_onFixedUpdate;
    CallbackList m_onLateUpdate;
    // Delayed callbacks, counted down newest first.
    engine::ListenerList<void(), engine::ListenerOrder::NewestFirst, SupportTask> m_cbs;

    // Calls cb once after s seconds: of real time (counted each frame) when unscaleTime is set,
    // else of game time (counted each fixed step). s <= 0 fires at the next countdown of its
    // kind. When it fires, every other pending task with an equal callback is dropped.
    void AddCbAfter(float s, engine::Action cb, bool unscaleTime);
    // Drops every pending task whose callback equals cb.
    void RemoveCb(const engine::Action& cb);

    // Forgets the quit state (tests, a new run in the same process).
    static void ResetForTests();

    static bool appDestroyed;

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static void OnAppQuit();
    void CountDown(bool real, float delta);

    static engine::Ref<SupportBehavior> m_inst;
};
