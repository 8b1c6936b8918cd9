// Hiring tree workers into their scene slots.
#include "game/floor/TreeWorkerCrew.h"

#include <string>

#include "engine/core/Log.h"
#include "game/economy/WorldModel.h"

namespace {
// A null group is accepted because InitWorker passes the result of Find straight in, and a scene
// may lack either group.
void AllOff(engine::SceneObject* group) {
    if (!group) return;
    for (const auto& child : group->children()) child->SetActive(false);
}
}  // namespace

void TreeWorkerCrew::InitWorker(engine::SceneObject& treeWorkerRoot, WorldModel& world,
                                const TreeWorkerSite& site) {
    spiralSlots_ = treeWorkerRoot.Find("SpiralWorkers");
    repairSlots_ = treeWorkerRoot.Find("RepairWorkers");
    world_ = &world;
    site_ = site;
    AllOff(spiralSlots_);
    AllOff(repairSlots_);
    spiralWorkers.clear();
    repairWorkers.clear();
    // The lists were cleared above, so a repeated InitWorker does not keep earlier entries. The
    // loop index is also the slot index, so the order of the children in the scene decides which
    // figure each hire gets.
    for (int i = 0; i < world.SpiralWorker->Num(); ++i) AddWorker(world.SpiralWorker->Id, i, true);
    for (int i = 0; i < world.RepairWorker->Num(); ++i) AddWorker(world.RepairWorker->Id, i, true);
}

void TreeWorkerCrew::AddWorker(int workerId, int index, bool startAtOnce) {
    if (!world_ || (workerId != 1 && workerId != 2)) return;
    engine::SceneObject* group = workerId == 1 ? spiralSlots_ : repairSlots_;
    // The number of scene slots caps the hires: a group with 4 children takes indexes 0 to 3, and
    // index 4 ends in the log.
    if (!group || index < 0 || index >= static_cast<int>(group->childCount())) {
        engine::Log::Error("TreeWorker: no slot " + std::to_string(index) + " for worker kind " +
                           std::to_string(workerId));
        return;
    }
    engine::SceneObject* slot = group->GetChild(static_cast<std::size_t>(index));
    slot->SetActive(true);
    if (workerId == 1) {
        auto* worker = slot->GetComponent<SpiralWorker>();
        if (!worker) return;
        worker->Init(*world_->SpiralWorker, startAtOnce, site_);
        spiralWorkers.push_back(worker);
    } else {
        auto* worker = slot->GetComponent<RepairWorker>();
        if (!worker) return;
        worker->Init(*world_->RepairWorker, startAtOnce, site_);
        repairWorkers.push_back(worker);
    }
}

void TreeWorkerCrew::OnWorkerAdd(const EvtArgs& args) {
    // A payload with fewer than two values, or with a value that is not an integer, is dropped
    // silently. A hire made during play passes false, so it walks to its first tree.
    if (args.size() < 2 || !args[0].IsInt() || !args[1].IsInt()) return;
    AddWorker(args[0].Int(), args[1].Int(), false);
}
