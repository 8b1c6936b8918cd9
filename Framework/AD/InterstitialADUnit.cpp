/*
 * Runs one interstitial through load, show and close, with the steps driven by adapter notices. A
 * failed load schedules Doload through SupportBehavior, a successful show stops game time, and the
 * close starts it again and asks for the next ad.
 */
#include "Framework/AD/InterstitialADUnit.h"

#include "Framework/Core/SupportBehavior.h"
#include "engine/core/Time.h"

namespace Kestrel {

void InterstitialADUnit::Dispose() {
    ADUnit::Dispose();
    // A retry may still be waiting; left in place, it would call Doload on a destroyed unit.
    if (SupportBehavior::Exists())
        SupportBehavior::inst()->RemoveCb(engine::Bind(this, &InterstitialADUnit::Doload));
}

void InterstitialADUnit::Show() {
    if (IsReady()) handler->ShowInterstitialAD(unitId);
}

void InterstitialADUnit::OnShow(const std::string& id, bool ok) {
    if (id != unitId) return;
    Log("InterstitialUnit", std::string("OnShow!") + (ok ? "true" : "false"));
    if (ok) engine::Time::SetTimeScale(0);
}

void InterstitialADUnit::OnClose(const std::string& id) {
    if (id == unitId) engine::Time::SetTimeScale(1);
    Preload();
}

void InterstitialADUnit::OnLoaded(const std::string& id, bool ok) {
    if (id != unitId) return;
    Log("InterstitialUnit", std::string("Onloaded!") + (ok ? "true" : "false"));
    if (ok) {
        retryAttempt = 0;
        return;
    }
    // Counted before the delay is taken, so the first failure waits 2^1 = 2 seconds and the third
    // 8; a load that fills starts the count over.
    ++retryAttempt;
    if (SupportBehavior* driver = SupportBehavior::inst()) {
        driver->AddCbAfter(RetryDelay(retryAttempt),
                           engine::Bind(this, &InterstitialADUnit::Doload), false);
    }
}

bool InterstitialADUnit::IsReady() {
    return handler->IsInterstitialADReady(unitId);
}

void InterstitialADUnit::Preload() {
    if (!IsReady()) Doload();
}

void InterstitialADUnit::Doload() {
    handler->PreLoadInterstitialAD(unitId);
}

}  // namespace Kestrel
