// One analytics back end; AnalyticsManager forwards the game's calls to each.
#pragma once

#include <functional>
#include <string>

class BaseAnalytics {
public:
    virtual ~BaseAnalytics() = default;

    virtual void InitAnalytics(const std::string& appId, const std::string& channelId,
                               std::function<void(int)> installRefCb) {}
    virtual void Event(const std::string& s1) {}
    virtual void Event(const std::string& s1, const std::string& s2) {}
    virtual std::string GetEvtName(const std::string& s1) { return s1; }
    // Event("Level", l).
    virtual void AchievedLevel(const std::string& l);
    // Event("Purchased", id + "_" + money).
    virtual void Purchased(const std::string& money, const std::string& id);
    // Event("Rate", star).
    virtual void Rate(const std::string& star);
    virtual void ShowRate();
    virtual void TutorialBegin();
    virtual void TutorialFinish();
    virtual bool IsInited() { return true; }
};
