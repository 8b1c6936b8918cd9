/*
 * Keeps the ad units of three kinds and routes each request, by unit id, to the unit that owns it.
 * Init starts the adapter; its ready callback reaches OnInited, which builds the units from the
 * configured ids and then opens the isSDKInited guards. From there a unit talks to the adapter
 * itself and hears back through callbacks it registered there. Those callbacks point at the units,
 * so Dispose must unhook a unit before destroying it.
 */
#include "Framework/AD/ADManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Kestrel {
namespace {

template <class Unit>
Unit& Find(std::vector<std::unique_ptr<Unit>>& units, const std::string& id) {
    // A linear search, so of two units with the same id the first configured one answers. The
    // reference stays good while the list grows, as the list holds pointers, but not past Dispose.
    for (auto& unit : units)
        if (unit->unitId == id) return *unit;
    throw std::invalid_argument("No Such Unit Id:" + id);
}

void NotReady(const char* operation) {
    throw std::logic_error(std::string("SDK not ready!-") + operation + "()");
}

}  // namespace

ADManager::ADManager(BaseADHandler* handler) : adHandler(handler) {}

ADManager::~ADManager() {
    Dispose();
}

void ADManager::Init() {
    Dispose();
    // Cleared before the adapter starts, since it may run the callback before its Init returns, as
    // SimulatedADHandler does; clearing it afterwards would undo OnInited.
    isSDKInited = false;
    adHandler->Init([this] { OnInited(); });
}

void ADManager::OnInited() {
    PreLoadADs();
    isSDKInited = true;
}

void ADManager::PreLoadADs() {
    for (const auto& id : banners)
        if (!id.empty()) bannerUnits.push_back(std::make_unique<BannerADUnit>(id, adHandler));
    for (const auto& id : interstitials) {
        if (id.empty()) continue;
        interstitialUnits.push_back(std::make_unique<InterstitialADUnit>(id, adHandler));
        interstitialUnits.back()->Preload();
    }
    for (const auto& id : rewardVideos) {
        if (id.empty()) continue;
        rewardVideoUnits.push_back(std::make_unique<RewardVideoADUnit>(id, adHandler));
        rewardVideoUnits.back()->Preload();
    }
}

void ADManager::Dispose() {
    for (auto& unit : bannerUnits) unit->Dispose();
    for (auto& unit : interstitialUnits) unit->Dispose();
    for (auto& unit : rewardVideoUnits) unit->Dispose();
    bannerUnits.clear();
    interstitialUnits.clear();
    rewardVideoUnits.clear();
}

BannerADUnit& ADManager::GetBannerUnit(const std::string& id) {
    return Find(bannerUnits, id);
}
RewardVideoADUnit& ADManager::GetVideoUnit(const std::string& id) {
    return Find(rewardVideoUnits, id);
}
InterstitialADUnit& ADManager::GetInterstitialUnit(const std::string& id) {
    return Find(interstitialUnits, id);
}

bool ADManager::IsRewardADReady(const std::string& id) {
    if (!isSDKInited) {
        engine::Log::Error("SDK not ready!-IsRewardADReady()");
        return false;
    }
    return GetVideoUnit(id).IsReady();
}

bool ADManager::IsInterstitialADReady(const std::string& id) {
    return GetInterstitialUnit(id).IsReady();
}

void ADManager::ShowBannerAD(const std::string& id, eBannerADPosition pos) {
    if (!isSDKInited) NotReady("ShowBannerAD");
    GetBannerUnit(id).Show(pos);
}

void ADManager::CloseBannerAD(const std::string& id) {
    if (!isSDKInited) NotReady("CloseBannerAD");
    GetBannerUnit(id).Close();
}

void ADManager::ShowRewardVideoAD(const std::string& id, std::function<void(bool)> onReward,
                                  std::function<void()> onClose) {
    if (!isSDKInited) {
        engine::Log::Error("SDK not ready!-ShowRewardVideoAD()");
        // Both callbacks are answered, reward first, so a caller waiting on either can go on. The
        // id is not looked up on this path, so an unknown one throws only once the SDK is ready.
        if (onReward) onReward(false);
        if (onClose) onClose();
        return;
    }
    GetVideoUnit(id).Show(std::move(onReward), std::move(onClose));
}

void ADManager::ShowInterstitialAD(const std::string& id) {
    if (!isSDKInited) NotReady("ShowInterstitialAD");
    GetInterstitialUnit(id).Show();
    lastADTime = static_cast<float>(engine::Time::time());
}

void ADManager::PreloadRewardVideo(const std::string& id) {
    GetVideoUnit(id).Preload();
}
void ADManager::PreloadInterstitial(const std::string& id) {
    GetInterstitialUnit(id).Preload();
}

}  // namespace Kestrel
