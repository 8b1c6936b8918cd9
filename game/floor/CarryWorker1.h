// Takes soles from the sole shelf to its print area, once that area is unlocked and idle.
//
// Content type "CarryWorker1": {"shelf": path, "area": path of the PrintArea}.
#pragma once

#include "game/floor/ShelfFedCarrier.h"

class BaseArea;

class CarryWorker1 : public ShelfFedCarrier {
public:
    BaseArea* area = nullptr;

    ResourcesType TakesKind() const override { return ResourcesType::Sole; }
    bool CanRemove() const override;

    static void RegisterContentType();

protected:
    // A locked print area takes nothing: the worker leaves the soles for the line that works.
    bool CanTake() const override;
    void PutDown(engine::Transform* good) override;
};
