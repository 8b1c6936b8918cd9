// A shelf-fed carry worker at the head of a boxing line: the good rides the line's spline and
// becomes a box in a warehouse (BaseWorld::CreatBox).
#pragma once

#include "engine/spline/SplinePathComponent.h"
#include "game/floor/ShelfFedCarrier.h"

class BoxLineCarrier : public ShelfFedCarrier {
public:
    // The boxing line's path.
    engine::SplinePathComponent* spline = nullptr;

    // Sends `good` down the boxing line; at its end the good is used up and a `box` is made.
    void SendToBoxing(engine::Transform* good, ResourcesType box);

protected:
    // Books a warehouse slot for the box this put-down will make (BaseWorld::PromiseBox).
    void PromiseBox();
    // Gives the booked slot back when the good goes elsewhere after all.
    void CancelPromise();

private:
    bool boxPromised_ = false;
};
