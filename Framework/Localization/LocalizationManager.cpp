// The language-table manager of the registry.
#include "Framework/Localization/LocalizationManager.h"

#include "Framework/Asset/AssetManager.h"

namespace Kestrel {

bool LocalizationManager::IsInited() {
    return assetMgr && assetMgr->IsInited();
}

}  // namespace Kestrel
