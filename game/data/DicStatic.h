// The game's access point to the loaded static tables and the lookups the models need.
#pragma once

#include <memory>
#include <vector>

#include "Framework/Protos/DataSources.pb.h"
#include "Framework/Protos/IProtoManager.h"

class DicStatic {
public:
    // Takes the root loaded by the static data manager; when it has not loaded, the tables stay
    // empty. Called once in the all-ready step of boot.
    static void Init(Kestrel::IProtoManager& protoMgr);
    // Takes `resources` directly (tests, tools); null empties the tables.
    static void Init(std::shared_ptr<const DataSources> resources);
    // Drops the tables (tests).
    static void Reset();

    // The loaded root; an empty root (every list empty) before Init.
    static const DataSources& Sources();

    // The whole order table in file order (the table itself, not a copy).
    static const google::protobuf::RepeatedPtrField<OrderData>& GetOrderData();
    // The first area row with that id in file order; null when there is none.
    static const AreaData* GetAreaData(int id);
    // New lists of the rows of one worker kind (0-based) or one world, in file order.
    static std::vector<WorkerNumData> GetWorkerNumData(int type);
    static std::vector<WorkerLvData> GetWorkerLvData(int type);
    static std::vector<TaskData> GetTaskData(int worldID);

private:
    static std::shared_ptr<const DataSources> resources;
};
