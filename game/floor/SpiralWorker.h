// The tapping worker: takes intact trees while the rubber store has room.
#pragma once

#include "game/floor/TreeWorker.h"

class SpiralWorker : public TreeWorker {
public:
    int TreeState() const override { return 0; }
    float DefaultAnimationTime() const override { return 40; }

protected:
    bool MustWait() const override;
    void RaiseFinishWork() override;
    void AddOwnListeners() override;
    void RemoveOwnListeners() override;

private:
    void OnRubberNumChange(const EvtArgs& args);
};
