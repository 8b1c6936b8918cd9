// What the boot asks of the ad mediation SDK.
#pragma once

#include <functional>
#include <string>

class IAdMediationSdk {
public:
    virtual ~IAdMediationSdk() = default;
    // The SDK key is a secret: never logged.
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetVerboseLogging(bool on) = 0;
    // Called once the SDK reports itself initialised.
    virtual void SetOnSdkInitialized(std::function<void()> handler) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
};
