// A local stand-in for an ad mediation SDK, used by tests and --dev runs since no ad network is
// reachable here. Implements: loads that fill or fail by a script or a seeded fill rate, shows
// that succeed or fail, rewards that are granted, withheld or (to check the units) sent twice,
// and a banner state; loads and videos take a configurable time in real seconds.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Framework/AD/BaseADHandler.h"

namespace Kestrel {

struct SimulatedAdConfig {
    enum class Reward { Grant, Withhold, GrantTwice };

    double fillRate = 1.0;  // share of loads that fill, after the scripted ones
    // Outcomes of the next loads, used before fillRate.
    std::deque<bool> scriptedLoads;
    bool failShow = false;
    Reward reward = Reward::Grant;
    float loadSeconds = 0.5f;  // real seconds from a preload to its notice
    float showSeconds = 2.0f;  // real seconds a video or interstitial stays up
    std::uint64_t seed = 1;
};

class SimulatedADHandler : public BaseADHandler {
public:
    void Configure(SimulatedAdConfig config);
    const SimulatedAdConfig& config() const { return config_; }

    // Reports the SDK ready at once.
    void Init(std::function<void()> initCb) override;
    bool IsInited() override { return isInited; }
    void PreLoadRewardVideoAD(const std::string& unitId) override { Load(unitId); }
    void PreLoadInterstitialAD(const std::string& unitId) override { Load(unitId); }
    void ShowRewardVideoAD(const std::string& unitId) override { Present(unitId, true); }
    void ShowInterstitialAD(const std::string& unitId) override { Present(unitId, false); }
    void ShowBannerAD(eBannerADPosition pos, const std::string& unitId) override;
    void CloseBannerAD(const std::string& unitId) override { banners_.erase(unitId); }
    bool IsRewardADReady(const std::string& unitId) override { return ready_[unitId]; }
    bool IsInterstitialADReady(const std::string& unitId) override { return ready_[unitId]; }

    bool IsBannerShown(const std::string& unitId) const { return banners_.contains(unitId); }
    bool IsShowing() const { return showing_; }
    int loadRequests() const { return loadRequests_; }
    // Game time of each load request, oldest first.
    const std::vector<double>& loadTimes() const { return loadTimes_; }

protected:
    void Update() override;

private:
    void Load(const std::string& unitId);
    void Present(const std::string& unitId, bool rewarded);
    void After(float seconds, std::function<void()> action);

    struct Pending {
        float remaining;
        std::function<void()> action;
    };

    SimulatedAdConfig config_;
    std::mt19937_64 random_{1};
    std::map<std::string, bool> ready_;
    std::map<std::string, bool> loading_;
    std::map<std::string, eBannerADPosition> banners_;
    std::vector<Pending> pending_;
    bool showing_ = false;
    int loadRequests_ = 0;
    std::vector<double> loadTimes_;
};

}  // namespace Kestrel
