// The web-request manager of the registry; requests and file updates are added with their own code.
#pragma once

#include "Framework/Core/IMgr.h"

namespace Kestrel {

class WebManager : public IMgr {
public:
    void Init() override {}
    // Ready once the per-frame driver exists, which carries the requests' callbacks.
    bool IsInited() override;
    bool CanSkip() override { return true; }
    void Dispose() override {}
};

}  // namespace Kestrel
