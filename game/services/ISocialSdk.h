// What the boot asks of the social SDK.
#pragma once

#include <functional>

class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    // Reports that the app was brought to the front.
    virtual void ActivateApp() = 0;
    // Starts the SDK; onInitComplete runs once it has tried, onVisibility(isGameShown) whenever
    // the game is hidden or shown again.
    virtual void Init(std::function<void()> onInitComplete,
                      std::function<void(bool isGameShown)> onVisibility) = 0;
};
