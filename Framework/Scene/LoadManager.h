// The load manager of the registry: always ready; the asset and save managers wait on it.
#pragma once

#include "Framework/Core/IMgr.h"

namespace Kestrel {

class LoadManager : public IMgr {
public:
    void Init() override {}
    bool IsInited() override { return true; }
    bool CanSkip() override { return true; }
    void Dispose() override {}
};

}  // namespace Kestrel
