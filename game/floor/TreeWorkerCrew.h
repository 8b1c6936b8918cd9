// The hired tree workers of a world: one scene slot per possible hire under
// "TreeWorker/SpiralWorkers" and "TreeWorker/RepairWorkers", switched on as the worker models'
// head counts say.
#pragma once

#include <vector>

#include "Framework/Events/EvtArg.h"
#include "game/floor/RepairWorker.h"
#include "game/floor/SpiralWorker.h"

class WorldModel;

class TreeWorkerCrew {
public:
    std::vector<SpiralWorker*> spiralWorkers;
    std::vector<RepairWorker*> repairWorkers;

    // Takes the slot groups under `treeWorkerRoot` ("SpiralWorkers", "RepairWorkers"), switches
    // every slot off and hires the head counts of `world`'s worker models; those start on their
    // trees at once.
    void InitWorker(engine::SceneObject& treeWorkerRoot, WorldModel& world,
                    const TreeWorkerSite& site);
    // Hires worker `index` of the group with model id `workerId` (1 spiral, 2 repair; others
    // are ignored). `startAtOnce` skips the walk to the first tree. A slot the scene lacks is
    // logged and skipped.
    void AddWorker(int workerId, int index, bool startAtOnce);

    // The OnWorkerAdd payload: the worker model id and the new worker's index.
    void OnWorkerAdd(const EvtArgs& args);

private:
    engine::SceneObject* spiralSlots_ = nullptr;
    engine::SceneObject* repairSlots_ = nullptr;
    WorldModel* world_ = nullptr;
    TreeWorkerSite site_;
};
