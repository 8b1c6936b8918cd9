/*
 * Loads the saved records and wraps each one in its run-time model. Caller and model share the
 * same pointer to a record, so a change made through one is seen by the other. The worlds are
 * repaired after their models exist, and a repaired world is saved before it is handed out.
 */
#include "game/economy/EconomyState.h"

#include <memory>

#include "Framework/Save/SaveManager.h"
#include "Framework/Save/SaveTypeName.h"
#include "game/economy/ShopInfo.h"
#include "game/economy/ShopModel.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldModel1.h"
#include "game/economy/WorldModel2.h"
#include "game/state/RecordRepair.h"
#include "game/tasks/TaskModel.h"

IGameRecords::Shop EconomyState::LoadShop() {
    auto info = std::make_shared<ShopInfo>(Kestrel::SaveManager::Load<ShopInfo>());
    return {info, ShopModel::GetShop(info)};
}

IGameRecords::Worlds EconomyState::LoadWorlds() {
    using Kestrel::SaveManager;
    // One collector per world goes to the load and then to RecordRepair::World, so both stages end
    // in one report and one decision to save.
    Kestrel::FieldRepairs repairs1;
    Kestrel::FieldRepairs repairs2;
    auto world1 = std::make_shared<WorldInfo1>(SaveManager::Load<WorldInfo1>(repairs1));
    auto world2 = std::make_shared<WorldInfo2>(SaveManager::Load<WorldInfo2>(repairs2));
    Worlds worlds;
    worlds.infos = {world1, world2};
    worlds.models.push_back(std::make_shared<WorldModel1>(world1, 1));
    worlds.models.push_back(std::make_shared<WorldModel2>(world2, 2));
    // Completed over the models, which know the table rows the saved values index; each field
    // gives one line, however many steps repaired it.
    const std::string records[] = {Kestrel::TypeName<WorldInfo1>(),
                                   Kestrel::TypeName<WorldInfo2>()};
    // This array, records and worlds.models run in parallel, with index 0 for world 1; reorder all
    // three together.
    Kestrel::FieldRepairs* repairs[] = {&repairs1, &repairs2};
    for (std::size_t i = 0; i < worlds.models.size(); ++i) {
        RecordRepair::World(*worlds.models[i], *repairs[i]);
        if (repairs[i]->empty()) continue;
        repairs[i]->LogAll(records[i]);
        worlds.models[i]->Save();
    }
    return worlds;
}

std::shared_ptr<TaskModel> EconomyState::MakeTaskModel(WorldModel& world) {
    return std::make_shared<TaskModel>(world.GetTaskInfo());
}
