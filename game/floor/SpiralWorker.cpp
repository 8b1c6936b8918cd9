// Tapping: waits while the store is full and comes back when the truck takes a rubber.
#include "game/floor/SpiralWorker.h"

#include "Framework/Events/EvtDispatcher.h"
#include "game/floor/RubberArea.h"

// A worker without a store never has to wait.
bool SpiralWorker::MustWait() const {
    return site_.store && site_.store->IsFull;
}

void SpiralWorker::RaiseFinishWork() {
    EvtDispatcher::Trigger(Events::OnSpiralWorkerFinishWork);
}

void SpiralWorker::AddOwnListeners() {
    EvtDispatcher::AddListener(Events::OnRubberNumChange,
                               engine::Bind(this, &SpiralWorker::OnRubberNumChange));
}

void SpiralWorker::RemoveOwnListeners() {
    EvtDispatcher::RemoveListener(Events::OnRubberNumChange,
                                  engine::Bind(this, &SpiralWorker::OnRubberNumChange));
}

// Reacts only to a change of -1. A busy worker is left alone so that it does not reserve a second
// tree, and the store is asked again because it may still count as full after one rubber has gone.
void SpiralWorker::OnRubberNumChange(const EvtArgs& args) {
    if (!args.empty() && args[0].Int() == -1 && !IsWork && !MustWait()) TryToGetTree(false);
}
