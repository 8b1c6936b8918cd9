// A full-screen interstitial unit: the game pauses while it shows; failed loads are retried
// after 2, 4, 8 ... 64 seconds of game time.
#pragma once

#include "Framework/AD/ADUnit.h"

namespace Kestrel {

class InterstitialADUnit : public ADUnit {
public:
    using ADUnit::ADUnit;
    void Dispose() override;
    // Shows the unit when it is ready; otherwise nothing happens.
    void Show();
    void OnShow(const std::string& id, bool ok) override;
    void OnClose(const std::string& id) override;
    void OnLoaded(const std::string& id, bool ok) override;
    bool IsReady() override;
    void Preload() override;

    int retryAttempt = 0;

private:
    void Doload();
};

}  // namespace Kestrel
