/*
 * Wraps the shop record without copying it, so a changed flag shows to every holder of the
 * pointer.
 */
#include "game/economy/ShopModel.h"

#include "Framework/Save/SaveManager.h"

std::shared_ptr<ShopModel> ShopModel::GetShop(std::shared_ptr<ShopInfo> info) {
    auto model = std::make_shared<ShopModel>();
    model->info = std::move(info);
    return model;
}

void ShopModel::SetNoad(bool value) {
    info->hasNoAds = value;
    Kestrel::SaveManager::Save(*info);
}
