/*
 * Logs each banner request, then passes it to the adapter under this unit's id.
 */
#include "Framework/AD/BannerADUnit.h"

namespace Kestrel {

void BannerADUnit::Show(eBannerADPosition pos) {
    Log("BannerUnit", "Show");
    handler->ShowBannerAD(pos, unitId);
}

void BannerADUnit::Close() {
    Log("BannerUnit", "Close");
    handler->CloseBannerAD(unitId);
}

}  // namespace Kestrel
