// A carry worker that takes a machine's output: it registers itself as the machine's receiver,
// and for each good handed over picks it up, walks to EndPoint, puts it on its shelf and walks
// back to StartPoint.
#pragma once

#include "game/floor/CarryWorker.h"

class HandOverArea;
class Shelf;

class OutputFedCarrier : public CarryWorker {
public:
    Shelf* shelf = nullptr;
    HandOverArea* area = nullptr;

    // The machine's receiver: picks up `good`, then TryToWork.
    void Receive(engine::Transform* good);
    void TryToWork() override;

protected:
    void Start() override;

private:
    engine::Routine IDeliver();
};
