/*
 * Gives the preference store helper the game's secret and registers the first-run record, then
 * checks the store against that secret. Install has to run first, because VerifyStore reads back
 * the secret it set.
 */
#include "game/state/SaveSetup.h"

#include "Framework/Save/PreferenceStoreHelper.h"
#include "Framework/Save/SaveKeyCheck.h"
#include "Framework/Save/SaveManager.h"
#include "game/data/Const.h"
#include "game/state/PlayerInfo.h"

void SaveSetup::Install() {
    PreferenceStoreHelper::SetSecret(Const::APP_SECRET());
    Kestrel::SaveManager::AddFirstRunRecord<PlayerInfo>();
}

void SaveSetup::VerifyStore(bool mayWrite) {
    Kestrel::SaveKeyCheck::Verify(PreferenceStoreHelper::Store(), PreferenceStoreHelper::Secret(),
                                  std::string(Const::APP_SECRET_SETTING), mayWrite);
}
