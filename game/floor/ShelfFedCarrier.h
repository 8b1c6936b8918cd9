// A carry worker that loops between a shelf and a put-down place: walk to StartPoint, wait for
// a good of its kind on the shelf, pick it up, pause, walk to EndPoint, put it down when it may,
// and go round again. It starts when enabled.
#pragma once

#include "game/economy/ResourcesType.h"
#include "game/floor/CarryWorker.h"

class Shelf;

class ShelfFedCarrier : public CarryWorker {
public:
    Shelf* shelf = nullptr;

    // The kind this worker takes from its shelf.
    virtual ResourcesType TakesKind() const = 0;
    void TryToWork() override;

protected:
    void OnEnable() override;
    void Start() override;
    engine::Routine IWait() override;
    void RemoveLogic() override { TryToWork(); }
    // Whether a good may be taken now (the base: the shelf holds one).
    virtual bool CanTake() const;
    // What happens to the good at EndPoint.
    virtual void PutDown(engine::Transform* good) = 0;

private:
    bool started_ = false;
};
