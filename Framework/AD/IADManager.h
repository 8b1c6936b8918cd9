// What game code asks of the ad layer.
#pragma once

#include <functional>
#include <string>

#include "Framework/AD/eBannerADPosition.h"

namespace Kestrel {

// ADManager implements this. Calls name a unit by its configured id, so callers need not hold unit
// objects, which end when the manager is disposed.
class IADManager {
public:
    virtual ~IADManager() = default;
    virtual bool IsRewardADReady(const std::string& id) = 0;
    virtual bool IsInterstitialADReady(const std::string& id) = 0;
    virtual void ShowBannerAD(const std::string& id, eBannerADPosition pos) = 0;
    virtual void CloseBannerAD(const std::string& id) = 0;
    // The outcome arrives through the callbacks; ADManager can run both before this returns, when
    // the SDK or the video is not ready.
    virtual void ShowRewardVideoAD(const std::string& id, std::function<void(bool)> onReward,
                                   std::function<void()> onClose) = 0;
    virtual void ShowInterstitialAD(const std::string& id) = 0;
    virtual void PreloadRewardVideo(const std::string& id) = 0;
    virtual void PreloadInterstitial(const std::string& id) = 0;
};

}  // namespace Kestrel
