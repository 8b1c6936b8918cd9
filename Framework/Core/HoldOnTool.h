// A manager that stands in front of another and holds the registry for a minimum real time.
#pragma once

#include "Framework/Core/IMgr.h"

class HoldOnTool : public IMgr {
public:
    // `targetMgr` is not owned.
    HoldOnTool(float holdSec, IMgr* targetMgr) : holdSec(holdSec), targetMgr(targetMgr) {}
    // Withdraws a hold still pending on the driver, so that it never calls a freed tool.
    ~HoldOnTool() override;

    // Sets isInited after holdSec seconds of real time, through the per-frame driver.
    void Init() override;
    // True once the hold is over, or else when the wrapped manager is ready.
    bool IsInited() override;
    bool CanSkip() override { return false; }
    void Dispose() override {}

    float holdSec;
    IMgr* targetMgr;
    bool isInited = false;

private:
    void OnHoldOver() { isInited = true; }
};
