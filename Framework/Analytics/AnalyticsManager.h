// The analytics manager of the registry; the sign-up day count, the tablet check and the event
// front end are added with the analytics code.
#pragma once

#include "Framework/Core/IMgr.h"

class AnalyticsManager : public IMgr {
public:
    void Init() override {}
    bool IsInited() override { return true; }
    bool CanSkip() override { return true; }
    void Dispose() override {}
};
