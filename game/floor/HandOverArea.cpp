// A machine area whose output a carry worker takes from it.
#include "game/floor/HandOverArea.h"

#include "game/floor/Shelf.h"

void HandOverArea::OutputShelved() {
    if (onTheWay_ > 0) --onTheWay_;
}

bool HandOverArea::OutputHasRoom() const {
    return shelf && onTheWay_ == 0 && shelf->GetEmptyNum() > 0;
}

void HandOverArea::HandOver(engine::Transform* output) {
    if (!output) return;
    if (ShoesArrive) {
        ShoesArrive(output);
        return;
    }
    --onTheWay_;
    if (shelf) shelf->Add(output);
}
