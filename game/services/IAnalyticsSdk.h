// What the boot asks of the analytics SDK.
#pragma once

class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
};
