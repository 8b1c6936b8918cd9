/*
 * Fans the game's analytics calls out to a list of back ends. Init takes the sign-in day count
 * that later one-argument events carry, and may add the file back end. Both Event forms skip back
 * ends that are not initialised; the tutorial, purchase, level and rating calls go to all of them.
 */
#include "Framework/Analytics/AnalyticsManager.h"

#include <sstream>
#include <typeinfo>

#include "Framework/Analytics/JsonLinesAnalytics.h"
#include "Framework/Core/TypeName.h"
#include "engine/core/DisplayMetrics.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"

namespace {

bool FileBackendWanted() {
    const auto value = engine::Settings::Find(AnalyticsManager::kFileSetting);
    // An unset setting means off and logs nothing. The match below is exact, so a value such as ON
    // is reported and counts as off.
    if (!value) return false;
    if (*value == "on" || *value == "1" || *value == "true") return true;
    if (*value != "off" && *value != "0" && *value != "false") {
        engine::Log::Error(std::string(AnalyticsManager::kFileSetting) + " in " +
                           engine::Settings::SourceOf(AnalyticsManager::kFileSetting) +
                           " should be on or off; analytics stay off");
    }
    return false;
}

}  // namespace

void AnalyticsManager::Init() {
    // Read at Init only, so SetPlayerFacts has to come first; without a signupDays function the
    // count is 0 and events carry Day_0.
    signupDays = facts_.signupDays ? facts_.signupDays() : 0;
    // Init may run again; the flag keeps a second file back end from being added and receiving
    // each event twice.
    if (!fileBackendAdded_ && FileBackendWanted()) {
        fileBackendAdded_ = true;
        AddBackend(std::make_unique<JsonLinesAnalytics>(engine::Paths::PersistentDataDir() /
                                                        JsonLinesAnalytics::kFileName));
    }
    if (IsPad()) {
        const auto& screen = engine::DisplayMetrics::Current();
        std::ostringstream line;
        line << "Is Pad!" << screen.dpi << " size:" << screen.DiagonalInches();
        engine::Log::Info(line.str());
    }
}

bool AnalyticsManager::IsPad() {
    return engine::DisplayMetrics::Current().DiagonalInches() >= kPadInches;
}

void AnalyticsManager::Event(const std::string& s1) {
    for (auto& backend : analyticses)
        if (backend->IsInited()) backend->Event(s1, "Day_" + std::to_string(signupDays));
}

void AnalyticsManager::Event(const std::string& s1, const std::string& s2, bool isYB) {
    for (auto& backend : analyticses) {
        if (!backend->IsInited()) continue;
        // The test uses the back end's runtime type name. With isYB, s1 Shop and s2 Open, a match
        // gets the single name zzShop_Open; the others get both strings.
        const bool prefixed =
            isYB && Kestrel::RuntimeTypeName(typeid(*backend)).find(kPrefixedBackendMarker) !=
                        std::string::npos;
        if (prefixed) {
            backend->Event("zz" + s1 + "_" + s2);
        } else {
            backend->Event(s1, s2);
        }
    }
}

void AnalyticsManager::TutorialStart() {
    for (auto& backend : analyticses) backend->TutorialBegin();
}
void AnalyticsManager::TutorialFinish() {
    for (auto& backend : analyticses) backend->TutorialFinish();
}
void AnalyticsManager::Purchased(const std::string& money, const std::string& id) {
    for (auto& backend : analyticses) backend->Purchased(money, id);
}
void AnalyticsManager::AchievedLevel(const std::string& l) {
    for (auto& backend : analyticses) backend->AchievedLevel(l);
}
void AnalyticsManager::Rate(const std::string& star) {
    for (auto& backend : analyticses) backend->Rate(star);
}
void AnalyticsManager::ShowRate() {
    for (auto& backend : analyticses) backend->ShowRate();
}

void AnalyticsManager::AddWatchTime() {
    if (!facts_.todayRewardedVideos || !facts_.hoursSinceInstallPart) return;
    const int watched = facts_.todayRewardedVideos();
    if (facts_.hoursSinceInstallPart() > 5) return;
    // Exact matches, not thresholds: a count of 6 sends nothing, and a second call while the count
    // is still 5 sends the event again, so call this once after each counted video.
    if (watched == 5) Event("Watch5ADToday");
    if (watched == 10) Event("Watch10ADToday");
    if (watched == 15) Event("Watch15ADToday");
}
