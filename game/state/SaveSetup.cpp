#include "game/state/SaveSetup.h"

#include "Framework/Save/PreferenceStoreHelper.h"
#include "Framework/Save/SaveManager.h"
#include "game/data/Const.h"
#include "game/state/PlayerInfo.h"

void SaveSetup::Install() {
    PreferenceStoreHelper::SetSecret(Const::APP_SECRET());
    Kestrel::SaveManager::AddFirstRunRecord<PlayerInfo>();
}
