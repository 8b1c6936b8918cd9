// The analytics manager of the registry: forwards the game's analytics calls to its back ends,
// carries the sign-in day count into event parameters, and notes large-screen devices.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Analytics/BaseAnalytics.h"
#include "Framework/Analytics/eInstallRef.h"
#include "Framework/Core/IMgr.h"

class AnalyticsManager : public IMgr {
public:
    // The setting that turns the file back end on ("on"/"1"/"true"; off by default).
    static constexpr const char* kFileSetting = "SOLEMILL_ANALYTICS_LOG";
    // Back ends whose type name holds this text get the prefixed one-argument form of
    // Event(s1, s2, true).
    static constexpr const char* kPrefixedBackendMarker = "Prefixed";
    static constexpr const char* kStoreChannel = "GooglePlay1";
    static constexpr double kPadInches = 6.5;

    // What the game layer knows about the player, handed in by the game at boot.
    struct PlayerFacts {
        std::function<int()> signupDays;
        std::function<int()> todayRewardedVideos;
        // The hours part (0..23) of the time since installation.
        std::function<int()> hoursSinceInstallPart;
    };
    void SetPlayerFacts(PlayerFacts facts) { facts_ = std::move(facts); }

    // Reads the sign-in day count, adds the file back end when its setting is on, and logs
    // "Is Pad!" with the density and diagonal on a tablet.
    void Init() override;
    bool IsInited() override { return true; }
    bool CanSkip() override { return true; }
    void Dispose() override {}

    // True when the screen's diagonal is at least 6.5 inches.
    static bool IsPad();

    void SetInstallRef(int ref, const std::string& campaignName) {
        installRef = ref;
        campaign = campaignName;
    }
    int GetInstallRef() const { return installRef; }
    const std::string& GetCampaign() const { return campaign; }

    // Event(s1, "Day_" + signupDays) on each initialised back end.
    void Event(const std::string& s1);
    void Event(const std::string& s1, const std::string& s2, bool isYB = false);
    void TutorialStart();
    void TutorialFinish();
    void Purchased(const std::string& money, const std::string& id);
    void AchievedLevel(const std::string& l);
    void Rate(const std::string& star);
    void ShowRate();
    // "Watch5ADToday", "Watch10ADToday" or "Watch15ADToday" on the 5th, 10th and 15th rewarded
    // video of a day, while the hours part of the time since installation is at most 5.
    void AddWatchTime();

    void AddBackend(std::unique_ptr<BaseAnalytics> backend) {
        analyticses.push_back(std::move(backend));
    }

    int installRef = static_cast<int>(eInstallRef::None);
    std::string campaign;
    int signupDays = 0;
    std::vector<std::unique_ptr<BaseAnalytics>> analyticses;

private:
    PlayerFacts facts_;
    bool fileBackendAdded_ = false;
};
