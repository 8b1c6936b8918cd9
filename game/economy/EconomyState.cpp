#include "game/economy/EconomyState.h"

#include <memory>

#include "Framework/Save/SaveManager.h"
#include "game/economy/ShopInfo.h"
#include "game/economy/ShopModel.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldModel1.h"
#include "game/economy/WorldModel2.h"
#include "game/state/DataStatic.h"
#include "game/tasks/TaskModel.h"

void EconomyState::Install() {
    DataStatic::parts.loadShop = &EconomyState::LoadShop;
    DataStatic::parts.initWorld = &EconomyState::InitWorld;
    DataStatic::parts.saveWorld = [](WorldModel& world) { world.Save(); };
    DataStatic::parts.initTaskModel = &EconomyState::InitTaskModel;
}

void EconomyState::LoadShop() {
    DataStatic::shopInfo = std::make_shared<ShopInfo>(Kestrel::SaveManager::Load<ShopInfo>());
    DataStatic::shop = ShopModel::GetShop(DataStatic::shopInfo);
}

void EconomyState::InitWorld() {
    using Kestrel::SaveManager;
    auto world1 = std::make_shared<WorldInfo1>(SaveManager::Load<WorldInfo1>());
    auto world2 = std::make_shared<WorldInfo2>(SaveManager::Load<WorldInfo2>());
    DataStatic::worldInfos = {world1, world2};
    DataStatic::worldModels.clear();
    DataStatic::worldModels.push_back(std::make_shared<WorldModel1>(world1, 1));
    DataStatic::worldModels.push_back(std::make_shared<WorldModel2>(world2, 2));
}

void EconomyState::InitTaskModel() {
    // The old chain stops listening before the new one starts.
    DataStatic::player.taskModel.reset();
    DataStatic::player.taskModel =
        std::make_shared<TaskModel>(DataStatic::CurrentWorld().GetTaskInfo());
}
