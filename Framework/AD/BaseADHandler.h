// The adapter between an ad mediation SDK and the ad units: the SDK's notices become calls of
// the units' callbacks. An adapter for a real SDK overrides the preload, show, readiness and
// close operations and calls the Trigger operations from the SDK's notices (on the main thread).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Framework/AD/eBannerADPosition.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace Kestrel {

class BaseADHandler : public engine::Component {
public:
    using UnitCb = engine::Delegate<void(const std::string& unitId, bool ok)>;
    using CloseCb = engine::Delegate<void(const std::string& unitId)>;

    // Stores initCb, which the adapter calls once its SDK is ready.
    virtual void Init(std::function<void()> initCb);
    // Each Add appends unless an equal callback (same object and method) is already there.
    virtual void AddShownCb(UnitCb cb);
    virtual void AddLoadedCb(UnitCb cb);
    virtual void AddRewardReceivedCb(UnitCb cb);
    virtual void AddRewardVideoCloseCb(CloseCb cb);
    virtual void RemoveShownCb(const UnitCb& cb);
    virtual void RemoveLoadedCb(const UnitCb& cb);
    virtual void RemoveRewardReceivedCb(const UnitCb& cb);
    virtual void RemoveCloseCb(const CloseCb& cb);
    // Call the list's callbacks in registration order with the arguments.
    virtual void TriggerAdLoad(const std::string& unitId, bool ok);
    virtual void TriggerAdShow(const std::string& unitId, bool ok);
    virtual void TriggerAdClose(const std::string& unitId);
    virtual void TriggerAdReceiveReward(const std::string& unitId, bool ok);
    virtual bool IsInited() { return true; }
    virtual void PreLoadRewardVideoAD(const std::string& unitId) {}
    virtual void PreLoadInterstitialAD(const std::string& unitId) {}
    virtual void CloseBannerAD(const std::string& unitId) {}
    virtual void ShowRewardVideoAD(const std::string& unitId) {}
    virtual void ShowBannerAD(eBannerADPosition pos, const std::string& unitId) {}
    virtual void ShowInterstitialAD(const std::string& unitId) {}
    // The base throws std::logic_error "Not Impl!": an adapter must answer these.
    virtual bool IsRewardADReady(const std::string& unitId);
    virtual bool IsInterstitialADReady(const std::string& unitId);
    virtual void Dispose() {}

    bool isInited = false;
    std::vector<UnitCb> adShowCbs;
    std::vector<UnitCb> adLoadedCbs;
    std::vector<UnitCb> adRewardReceiveCbs;
    std::vector<CloseCb> videoAdCloseCbs;
    std::function<void()> onInitCb;
};

}  // namespace Kestrel
