// A banner unit: shown and closed on request, always ready, nothing to preload.
#pragma once

#include "Framework/AD/ADUnit.h"

namespace Kestrel {

class BannerADUnit : public ADUnit {
public:
    using ADUnit::ADUnit;
    void Show(eBannerADPosition pos);
    void Close();
    bool IsReady() override { return true; }
    void Preload() override {}
};

}  // namespace Kestrel
