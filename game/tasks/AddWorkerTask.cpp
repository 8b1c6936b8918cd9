/*
 * Adds up two live head counts of the current world on each call: 2 repair and 3 spiral workers
 * give 5.
 */
#include "game/tasks/AddWorkerTask.h"

#include "game/economy/WorldModel.h"
#include "game/state/DataStatic.h"

int AddWorkerTask::GetCurrentValue() const {
    const WorldModel& world = DataStatic::CurrentWorld();
    return world.RepairWorker->Num() + world.SpiralWorker->Num();
}
