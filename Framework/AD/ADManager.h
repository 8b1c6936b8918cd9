// The ad manager: one unit object per configured unit id, built once the adapter reports its
// SDK ready, and the "SDK not ready" guards in front of them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Framework/AD/BannerADUnit.h"
#include "Framework/AD/IADManager.h"
#include "Framework/AD/InterstitialADUnit.h"
#include "Framework/AD/RewardVideoADUnit.h"
#include "Framework/Core/IMgr.h"

namespace Kestrel {

class ADManager : public IMgr, public IADManager {
public:
    // `handler` must outlive the manager.
    explicit ADManager(BaseADHandler* handler);
    ~ADManager() override;

    // Empties the unit lists and starts the adapter, which calls OnInited once ready.
    void Init() override;
    // Builds the units of every non-empty id and preloads the interstitials and videos.
    void OnInited();
    void PreLoadADs();
    bool IsInited() override { return adHandler->IsInited(); }
    bool CanSkip() override { return true; }
    void Dispose() override;

    // The unit of that kind with `id`; throws std::invalid_argument "No Such Unit Id:<id>".
    BannerADUnit& GetBannerUnit(const std::string& id);
    RewardVideoADUnit& GetVideoUnit(const std::string& id);
    InterstitialADUnit& GetInterstitialUnit(const std::string& id);

    bool IsRewardADReady(const std::string& id) override;
    bool IsInterstitialADReady(const std::string& id) override;
    // Before the SDK is ready these throw std::logic_error "SDK not ready!-<operation>()".
    void ShowBannerAD(const std::string& id, eBannerADPosition pos) override;
    void CloseBannerAD(const std::string& id) override;
    void ShowInterstitialAD(const std::string& id) override;
    // Before the SDK is ready: an error line, then onReward(false) and onClose().
    void ShowRewardVideoAD(const std::string& id, std::function<void(bool)> onReward,
                           std::function<void()> onClose) override;
    void PreloadRewardVideo(const std::string& id) override;
    void PreloadInterstitial(const std::string& id) override;

    BaseADHandler* adHandler;
    // Unit ids by kind; each starts as a list holding one empty id, which configures nothing.
    std::vector<std::string> banners{""};
    std::vector<std::string> interstitials{""};
    std::vector<std::string> rewardVideos{""};
    std::vector<std::unique_ptr<BannerADUnit>> bannerUnits;
    std::vector<std::unique_ptr<InterstitialADUnit>> interstitialUnits;
    std::vector<std::unique_ptr<RewardVideoADUnit>> rewardVideoUnits;
    bool isSDKInited = false;
    // Game time of the last interstitial shown.
    float lastADTime = 0;
};

}  // namespace Kestrel
