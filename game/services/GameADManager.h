// The game's ad manager: one unit id per ad kind, the pause around a rewarded video and the
// record and analytics event of a granted reward.
#pragma once

#include <functional>
#include <string>

#include "Framework/AD/ADManager.h"

class GameADManager : public Kestrel::ADManager {
public:
    // The ids come from Const (empty in the shipped game: nothing is configured).
    GameADManager(Kestrel::BaseADHandler* handler, std::string rewardVideoId,
                  std::string interstitialId, std::string bannerId);

    // The forms with an ad unit id stay callable beside the game's own forms below.
    using Kestrel::ADManager::IsInterstitialADReady;
    using Kestrel::ADManager::IsRewardADReady;
    using Kestrel::ADManager::PreloadInterstitial;
    using Kestrel::ADManager::PreloadRewardVideo;

    // Pauses the game and shows the rewarded video. cb(ok) follows the reward (true once, when
    // granted: the watch is recorded and `evtName` goes to analytics); when the video closes
    // the game runs again at speed 1. Then OnRewardVideoReady(false) is raised and the next
    // video preloaded.
    void ShowRewardAD(const std::string& evtName, std::function<void(bool)> cb);
    void PreloadRewardVideo();
    bool IsRewardADReady();
    // Shows the interstitial when it is ready, then preloads the next.
    void TryShowInterstitialAD();
    bool IsInterstitialADReady();
    void PreloadInterstitial(bool force);
    void ShowBanner();
    void CloseBanner();

    std::string rewardVideoAd;
    std::string interstitialAd;
    std::string bannerlAd;
};
