// A rewarded-video unit: remembers the caller's reward and close callbacks for one show, grants
// at most one reward per show, pauses the game while the video plays, and retries failed loads
// after 2, 4, 8 ... 64 seconds of game time.
#pragma once

#include <functional>

#include "Framework/AD/ADUnit.h"

namespace Kestrel {

class RewardVideoADUnit : public ADUnit {
public:
    // Also registers OnRewardReceive with the handler.
    RewardVideoADUnit(std::string unitId, BaseADHandler* handler);
    void Dispose() override;

    // Shows the video when ready and remembers both callbacks; otherwise calls onReward(false)
    // and onClose() at once.
    void Show(std::function<void(bool)> onReward, std::function<void()> onClose);
    void OnShow(const std::string& id, bool ok) override;
    void OnRewardReceive(const std::string& id, bool ok);
    void OnClose(const std::string& id) override;
    void OnLoaded(const std::string& id, bool ok) override;
    bool IsReady() override;
    void Preload() override;

    std::function<void(bool)> onReceiveRewardCb;
    std::function<void()> onCloseCb;
    int retryAttempt = 0;

private:
    void Doload();
    void GiveReward(bool ok);
};

}  // namespace Kestrel
