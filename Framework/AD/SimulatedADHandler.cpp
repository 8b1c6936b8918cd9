/*
 * Plays the part of an ad SDK on a timer: Load and Present queue their later steps with After, and
 * Update runs them once their real seconds are up, which triggers the notices. One shared showing_
 * flag allows a single full-screen ad at a time, while ready_ and loading_ are kept per unit.
 */
#include "Framework/AD/SimulatedADHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Kestrel {

void SimulatedADHandler::Configure(SimulatedAdConfig config) {
    config_ = std::move(config);
    random_.seed(config_.seed);
}

void SimulatedADHandler::Init(std::function<void()> initCb) {
    BaseADHandler::Init(std::move(initCb));
    isInited = true;
    engine::Log::Info("Simulated ad adapter ready");
    if (onInitCb) onInitCb();
}

void SimulatedADHandler::ShowBannerAD(eBannerADPosition pos, const std::string& unitId) {
    banners_[unitId] = pos;
}

void SimulatedADHandler::After(float seconds, std::function<void()> action) {
    pending_.push_back({seconds, std::move(action)});
}

void SimulatedADHandler::Load(const std::string& unitId) {
    if (ready_[unitId] || loading_[unitId]) return;
    loading_[unitId] = true;
    ++loadRequests_;
    loadTimes_.push_back(engine::Time::time());
    bool fills;
    if (!config_.scriptedLoads.empty()) {
        fills = config_.scriptedLoads.front();
        config_.scriptedLoads.pop_front();
    } else {
        // The draw lies in [0, 1), so a fillRate of 1 fills each time and 0 never does.
        fills = std::uniform_real_distribution<double>(0.0, 1.0)(random_) < config_.fillRate;
    }
    After(config_.loadSeconds, [this, unitId, fills] {
        // State first, notice last: a callback that asks for a new load at once would otherwise be
        // refused by the loading_ check.
        loading_[unitId] = false;
        ready_[unitId] = fills;
        TriggerAdLoad(unitId, fills);
    });
}

void SimulatedADHandler::Present(const std::string& unitId, bool rewarded) {
    if (!ready_[unitId] || showing_ || config_.failShow) {
        // A configured failure uses up the loaded ad; a show refused because another is up leaves
        // it ready.
        if (config_.failShow) ready_[unitId] = false;
        TriggerAdShow(unitId, false);
        return;
    }
    ready_[unitId] = false;
    showing_ = true;
    TriggerAdShow(unitId, true);
    After(config_.showSeconds, [this, unitId, rewarded] {
        if (rewarded && config_.reward != SimulatedAdConfig::Reward::Withhold) {
            TriggerAdReceiveReward(unitId, true);
            if (config_.reward == SimulatedAdConfig::Reward::GrantTwice)
                TriggerAdReceiveReward(unitId, true);
        }
        showing_ = false;
        TriggerAdClose(unitId);
    });
}

void SimulatedADHandler::Update() {
    // Real time: the game is paused (time scale 0) while an ad shows.
    const float dt = engine::Time::unscaledDeltaTime();
    for (auto& pending : pending_) pending.remaining -= dt;
    // Due actions are moved out before running, as they can call After and grow pending_, which
    // would invalidate the iterator. With steps of 0.2, a 0.5 second load runs on the third
    // Update: 0.3, 0.1, -0.1.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->remaining <= 0) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& pending : due) pending.action();
}

}  // namespace Kestrel
