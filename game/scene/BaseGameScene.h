// The root component of a world scene: starts the world and raises the once-a-second tick.
#pragma once

#include "engine/core/Component.h"

class BaseGameScene : public engine::Component {
public:
    // Starts the offline counter and the buffs, registers OnUpdate on the per-frame driver,
    // builds the task chain of the current world and opens the main HUD on it.
    virtual void Init();
    // Every frame: counts game time and raises OnPassingSecond at most once per frame for each
    // second passed; in developer mode Space grants 1e22 coins to the current world and P opens
    // the plantation panel.
    virtual void OnUpdate();

    // Set by the app from --dev; off by default.
    static void SetDeveloperMode(bool on) { developerMode = on; }
    static bool IsDeveloperMode() { return developerMode; }
    // The amount Space grants in developer mode.
    static constexpr double DEV_COIN_GRANT = 1e22;

    // Game seconds since the scene started, in double precision: a float sum of frame deltas
    // drifts by whole seconds within a day of play.
    double currentSec = 0;
    double lastReportSec = 0;

protected:
    void OnDestroy() override;

private:
    void Tick() { OnUpdate(); }
    static bool developerMode;
    bool registered_ = false;
};
