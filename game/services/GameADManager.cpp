/*
 * Binds one unit id per ad kind to the id-taking calls of the base manager. A rewarded video stops
 * time, then two callbacks finish the job: the reward callback records the watch and informs the
 * caller, the close callback starts time again. Showing a rewarded or interstitial ad ends with a
 * preload of the same kind.
 */
#include "game/services/GameADManager.h"

#include "Framework/Analytics/AnalyticsManager.h"
#include "Framework/Core/Mgr.h"
#include "Framework/Events/EvtDispatcher.h"
#include "Framework/Time/TimeScaleStatic.h"
#include "engine/core/Time.h"
#include "game/state/PlayerStatic.h"

GameADManager::GameADManager(Kestrel::BaseADHandler* handler, std::string rewardVideoId,
                             std::string interstitialId, std::string bannerId)
    : ADManager(handler),
      rewardVideoAd(std::move(rewardVideoId)),
      interstitialAd(std::move(interstitialId)),
      bannerlAd(std::move(bannerId)) {
    // The lists are filled from the members because the constructor's parameters have already been
    // moved from.
    rewardVideos = {rewardVideoAd};
    interstitials = {interstitialAd};
    banners = {bannerlAd};
}

void GameADManager::ShowRewardAD(const std::string& evtName, std::function<void(bool)> cb) {
    engine::Time::SetTimeScale(0);
    // The name and callback are captured by copy, since the reward may arrive after ShowRewardAD
    // has returned.
    auto onReward = [evtName, cb](bool ok) {
        if (ok) {
            PlayerStatic::RecordWatchRewardAD();
            if (Mgr::analyMgr) Mgr::analyMgr->Event(evtName);
        }
        if (cb) cb(ok);
    };
    auto onClose = [] {
        // Both scales go to 1 whatever they were before the video.
        engine::Time::SetTimeScale(1);
        TimeScaleStatic::inst()->SetGameTimeScale(1);
    };
    ShowRewardVideoAD(rewardVideoAd, onReward, onClose);
    EvtDispatcher::Trigger(Events::OnRewardVideoReady, {EvtArg(false)});
    PreloadRewardVideo();
}

void GameADManager::PreloadRewardVideo() {
    ADManager::PreloadRewardVideo(rewardVideoAd);
}

bool GameADManager::IsRewardADReady() {
    return ADManager::IsRewardADReady(rewardVideoAd);
}

void GameADManager::TryShowInterstitialAD() {
    if (!IsInterstitialADReady()) return;
    ShowInterstitialAD(interstitialAd);
    PreloadInterstitial(false);
}

bool GameADManager::IsInterstitialADReady() {
    return ADManager::IsInterstitialADReady(interstitialAd);
}

// The flag is ignored: a call with true or false preloads the same way.
void GameADManager::PreloadInterstitial(bool) {
    ADManager::PreloadInterstitial(interstitialAd);
}

void GameADManager::ShowBanner() {
    ShowBannerAD(bannerlAd, Kestrel::eBannerADPosition::Bottom);
}

void GameADManager::CloseBanner() {
    CloseBannerAD(bannerlAd);
}
