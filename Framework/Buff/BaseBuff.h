// A timed effect counted down in game time by BuffMgr.
#pragma once

class BaseBuff {
public:
    // -1 means unlimited.
    explicit BaseBuff(float duration) : duration(duration) {}
    virtual ~BaseBuff() = default;

    virtual void Start() {}
    // Every frame while the buff runs, before its countdown.
    virtual void Update() {}
    virtual void End() {}

    float duration;
    float startTime = 0;
    // True lets a second buff of the same kind run beside this one.
    bool canOverlying = false;
    // Chooses the clock startTime is read from; the countdown always follows game time.
    bool unTimeScaled = false;
};
