// The records and models the state root holds but other folders own: the shop, both worlds and
// the task chain. The game's composition root hands one to DataStatic::Install before the boot.
#pragma once

#include <memory>
#include <vector>

class ShopInfo;
class ShopModel;
class TaskModel;
class WorldInfo;
class WorldModel;

class IGameRecords {
public:
    virtual ~IGameRecords() = default;

    struct Shop {
        std::shared_ptr<ShopInfo> info;
        std::shared_ptr<ShopModel> model;
    };
    struct Worlds {
        // World 1 first, then world 2; infos[i] is the record of models[i].
        std::vector<std::shared_ptr<WorldInfo>> infos;
        std::vector<std::shared_ptr<WorldModel>> models;
    };

    // Loads the shop record (its defaults on a first run) and builds its model.
    virtual Shop LoadShop() = 0;
    // Loads every world record and builds the world models around them.
    virtual Worlds LoadWorlds() = 0;
    // A new task chain over `world`'s task record.
    virtual std::shared_ptr<TaskModel> MakeTaskModel(WorldModel& world) = 0;
};
