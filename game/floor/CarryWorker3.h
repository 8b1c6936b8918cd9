// Takes shoes from its shoes shelf into its dyeing machine when that is unlocked, else down the
// white-box line.
//
// Content type "CarryWorker3": {"shelf": path, "area": path of the DyeingMachine,
// "spline": path of the white-box line}.
#pragma once

#include "game/floor/BoxLineCarrier.h"

class DyeingMachine;

class CarryWorker3 : public BoxLineCarrier {
public:
    DyeingMachine* area = nullptr;

    ResourcesType TakesKind() const override { return ResourcesType::Shoes; }
    // Unlocked machine: it is idle. Locked: a warehouse has room for one more box.
    bool CanRemove() const override;
    void LeaveTra(engine::Transform* good);

    static void RegisterContentType();

protected:
    void PutDown(engine::Transform* good) override { LeaveTra(good); }
    void OnRemoveCleared() override;
};
