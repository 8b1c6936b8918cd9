/*
 * Carries a rewarded video from load to close and reports the result to the caller of Show. The
 * stored reward callback doubles as the record of whether the result was given: GiveReward empties
 * it, so later notices of the same show find nothing to call.
 */
#include "Framework/AD/RewardVideoADUnit.h"

#include "Framework/Core/SupportBehavior.h"
#include "Framework/Events/EvtDispatcher.h"
#include "engine/core/Time.h"

namespace Kestrel {

RewardVideoADUnit::RewardVideoADUnit(std::string id, BaseADHandler* adHandler)
    : ADUnit(std::move(id), adHandler) {
    handler->AddRewardReceivedCb(engine::Bind(this, &RewardVideoADUnit::OnRewardReceive));
}

void RewardVideoADUnit::Dispose() {
    ADUnit::Dispose();
    // The early return in the base Dispose ends only that call, so the handler must be checked
    // again here.
    if (handlerRef)
        handler->RemoveRewardReceivedCb(engine::Bind(this, &RewardVideoADUnit::OnRewardReceive));
    if (SupportBehavior::Exists())
        SupportBehavior::inst()->RemoveCb(engine::Bind(this, &RewardVideoADUnit::Doload));
}

void RewardVideoADUnit::Show(std::function<void(bool)> onReward, std::function<void()> onClose) {
    if (!IsReady()) {
        if (onReward) onReward(false);
        if (onClose) onClose();
        return;
    }
    // Stored before the show starts, because the adapter may report a failed show from inside that
    // call.
    onReceiveRewardCb = std::move(onReward);
    onCloseCb = std::move(onClose);
    handler->ShowRewardVideoAD(unitId);
}

// Taken out before the call: the callback may start the next show.
void RewardVideoADUnit::GiveReward(bool ok) {
    auto cb = std::move(onReceiveRewardCb);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    onReceiveRewardCb = nullptr;
    if (cb) cb(ok);
}

void RewardVideoADUnit::OnShow(const std::string& id, bool ok) {
    if (id != unitId) return;
    Log("RewardVideoUnit", std::string("OnShow!") + (ok ? "true" : "false"));
    if (ok) {
        engine::Time::SetTimeScale(0);
    } else {
        GiveReward(false);
    }
}

void RewardVideoADUnit::OnRewardReceive(const std::string& id, bool ok) {
    if (id != unitId) return;
    GiveReward(ok);
}

void RewardVideoADUnit::OnClose(const std::string& id) {
    if (id != unitId) return;
    Log("RewardVideoUnit", "OnClose!");
    engine::Time::SetTimeScale(1);
    // If a reward notice came first, the callback is already empty and this does nothing; if the
    // reward was withheld, this false is the caller's answer.
    GiveReward(false);
    auto close = std::move(onCloseCb);
    onCloseCb = nullptr;
    if (close) close();
    Doload();
}

void RewardVideoADUnit::OnLoaded(const std::string& id, bool ok) {
    if (id != unitId) return;
    Log("RewardVideoUnit", std::string("Onloaded!") + (ok ? "true" : "false"));
    if (ok) {
        EvtDispatcher::Trigger(Events::OnRewardVideoReady, {EvtArg(true)});
        retryAttempt = 0;
        return;
    }
    ++retryAttempt;
    if (SupportBehavior* driver = SupportBehavior::inst()) {
        driver->AddCbAfter(RetryDelay(retryAttempt), engine::Bind(this, &RewardVideoADUnit::Doload),
                           false);
    }
}

bool RewardVideoADUnit::IsReady() {
    return handler->IsRewardADReady(unitId);
}

void RewardVideoADUnit::Preload() {
    // A unit already loaded is not requested again; the retry skips this test by binding Doload
    // directly.
    if (!IsReady()) Doload();
}

void RewardVideoADUnit::Doload() {
    handler->PreLoadRewardVideoAD(unitId);
}

}  // namespace Kestrel
