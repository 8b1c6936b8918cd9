// A machine area whose output a carry worker takes from it (print areas, dyeing machines): the
// worker sets ShoesArrive and fills the area's shelf with what it receives.
#pragma once

#include <functional>

#include "game/floor/BaseArea.h"

class HandOverArea : public BaseArea {
public:
    // The one receiver of the output; assigned (not added) by the carry worker that takes it.
    std::function<void(engine::Transform*)> ShoesArrive;

    // Called by the receiving worker once a handed-over output is on the shelf.
    void OutputShelved();
    int outputsOnTheWay() const { return onTheWay_; }

protected:
    // The output may leave the machine: room on the shelf and nothing else on its way there.
    // One output in flight at a time, so the worker is never handed a second while it carries
    // the first, and the shelf never gets more than it holds.
    bool OutputHasRoom() const;
    // Counts an output that has left the machine for the receiver.
    void OutputReleased() { ++onTheWay_; }
    // Hands `output` to the receiver (or, with none, straight onto the shelf).
    void HandOver(engine::Transform* output);

private:
    int onTheWay_ = 0;
};
