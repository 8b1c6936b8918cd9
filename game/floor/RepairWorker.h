// The repair worker: restores tapped trees, which then regrow on their own.
#pragma once

#include "game/floor/TreeWorker.h"

class RepairWorker : public TreeWorker {
public:
    int TreeState() const override { return 1; }
    float DefaultAnimationTime() const override { return 35; }

protected:
    void RaiseFinishWork() override;
};
