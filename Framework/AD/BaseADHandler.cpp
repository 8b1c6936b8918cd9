/*
 * Holds the callback lists between an SDK adapter and the ad units. Units add and remove entries,
 * and an adapter's Trigger calls run the matching list. A notice goes to the whole list whatever
 * unit it concerns, so the receivers compare the unit id themselves.
 */
#include "Framework/AD/BaseADHandler.h"

#include <algorithm>
#include <stdexcept>

namespace Kestrel {
namespace {

template <class Cb>
void AddOnce(std::vector<Cb>& list, Cb cb) {
    // An equal entry is left alone, so registering twice still gives one call per notice.
    if (std::find(list.begin(), list.end(), cb) == list.end()) list.push_back(std::move(cb));
}

template <class Cb>
void RemoveFrom(std::vector<Cb>& list, const Cb& cb) {
    // The units pass a freshly bound delegate, so removal relies on equality of object and method.
    // No match leaves the list as it is.
    std::erase(list, cb);
}

// Index upward, re-reading the count: a callback may add or remove entries while the list runs.
template <class Cb, class... Args>
void RunAll(const std::vector<Cb>& list, const Args&... args) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A copy: the callback may remove itself from the list.
        Cb cb = list[i];  // NOLINT(performance-unnecessary-copy-initialization)
        if (cb) cb(args...);
    }
}

}  // namespace

void BaseADHandler::Init(std::function<void()> initCb) {
    onInitCb = std::move(initCb);
}

void BaseADHandler::AddShownCb(UnitCb cb) {
    AddOnce(adShowCbs, std::move(cb));
}
void BaseADHandler::AddLoadedCb(UnitCb cb) {
    AddOnce(adLoadedCbs, std::move(cb));
}
void BaseADHandler::AddRewardReceivedCb(UnitCb cb) {
    AddOnce(adRewardReceiveCbs, std::move(cb));
}
void BaseADHandler::AddRewardVideoCloseCb(CloseCb cb) {
    // Despite its name this list serves interstitials and banners too: the ADUnit constructor
    // registers OnClose here for every unit.
    AddOnce(videoAdCloseCbs, std::move(cb));
}
void BaseADHandler::RemoveShownCb(const UnitCb& cb) {
    RemoveFrom(adShowCbs, cb);
}
void BaseADHandler::RemoveLoadedCb(const UnitCb& cb) {
    RemoveFrom(adLoadedCbs, cb);
}
void BaseADHandler::RemoveRewardReceivedCb(const UnitCb& cb) {
    RemoveFrom(adRewardReceiveCbs, cb);
}
void BaseADHandler::RemoveCloseCb(const CloseCb& cb) {
    RemoveFrom(videoAdCloseCbs, cb);
}

void BaseADHandler::TriggerAdLoad(const std::string& unitId, bool ok) {
    RunAll(adLoadedCbs, unitId, ok);
}
void BaseADHandler::TriggerAdShow(const std::string& unitId, bool ok) {
    RunAll(adShowCbs, unitId, ok);
}
void BaseADHandler::TriggerAdClose(const std::string& unitId) {
    RunAll(videoAdCloseCbs, unitId);
}
void BaseADHandler::TriggerAdReceiveReward(const std::string& unitId, bool ok) {
    RunAll(adRewardReceiveCbs, unitId, ok);
}

bool BaseADHandler::IsRewardADReady(const std::string&) {
    // RewardVideoADUnit asks this in Preload, so an adapter without an override fails at the first
    // preload.
    throw std::logic_error("Not Impl!");
}
bool BaseADHandler::IsInterstitialADReady(const std::string&) {
    throw std::logic_error("Not Impl!");
}

}  // namespace Kestrel
