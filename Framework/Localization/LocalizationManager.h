// The language-table manager of the registry; tables, lookups and language changes are added with
// the localisation code.
#pragma once

#include "Framework/Core/IMgr.h"

namespace Kestrel {

class AssetManager;

class LocalizationManager : public IMgr {
public:
    // `assetMgr` reads the tables and decides readiness; not owned. `uiType` is kept only.
    LocalizationManager(AssetManager* assetMgr, int uiType) : assetMgr(assetMgr), uiType(uiType) {}

    void Init() override {}
    bool IsInited() override;
    bool CanSkip() override { return false; }
    void Dispose() override {}

    AssetManager* assetMgr = nullptr;
    int uiType = 1;
};

}  // namespace Kestrel
