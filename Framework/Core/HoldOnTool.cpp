// A manager that holds the registry for a minimum real time.
#include "Framework/Core/HoldOnTool.h"

#include "Framework/Core/SupportBehavior.h"

void HoldOnTool::Init() {
    if (SupportBehavior* driver = SupportBehavior::inst()) {
        driver->AddCbAfter(holdSec, engine::Bind(this, &HoldOnTool::OnHoldOver), true);
    }
}

bool HoldOnTool::IsInited() {
    return isInited || (targetMgr && targetMgr->IsInited());
}

HoldOnTool::~HoldOnTool() {
    if (SupportBehavior::Exists()) {
        SupportBehavior::inst()->RemoveCb(engine::Bind(this, &HoldOnTool::OnHoldOver));
    }
}
