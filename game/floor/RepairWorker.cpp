// Repair jobs report their end.
#include "game/floor/RepairWorker.h"

#include "Framework/Events/EvtDispatcher.h"

void RepairWorker::RaiseFinishWork() {
    EvtDispatcher::Trigger(Events::OnRepairWorkerFinishWork);
}
