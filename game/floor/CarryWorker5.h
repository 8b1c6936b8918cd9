// Takes dyed shoes from its dyed-shoes shelf down the colour-box line.
//
// Content type "CarryWorker5": {"shelf": path, "spline": path of the colour-box line}.
#pragma once

#include "game/floor/BoxLineCarrier.h"

class CarryWorker5 : public BoxLineCarrier {
public:
    ResourcesType TakesKind() const override { return ResourcesType::DyedShoes; }
    // A warehouse has room for one more box.
    bool CanRemove() const override;
    void LeaveTra(engine::Transform* good) { SendToBoxing(good, ResourcesType::ColorBox); }

    static void RegisterContentType();

protected:
    void PutDown(engine::Transform* good) override { LeaveTra(good); }
    void OnRemoveCleared() override { PromiseBox(); }
};
