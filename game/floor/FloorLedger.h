// The goods book of the floor: what was loaded from the save, made, moved and consumed, by kind.
//
// Every good on the floor is a pooled object, so the book balances when, for each kind, the
// objects alive equal loaded + made - consumed. A good that vanishes without being consumed, or
// appears without being made, breaks that equation; one dropped where nothing holds it grows the
// count in transit.
#pragma once

#include <array>

#include "game/economy/ResourcesType.h"

class FloorLedger {
public:
    using Counts = std::array<long, kResourcesTypeCount>;

    // A good taken from the pool to refill a holder from its saved count.
    void Loaded(ResourcesType type) { ++loaded_[Index(type)]; }
    // A good that came into being: a product, a box, a rubber from the belt.
    void Made(ResourcesType type) { ++made_[Index(type)]; }
    // A good used up: an input that became its product, or a shoe packed into a box.
    void Consumed(ResourcesType type) { ++consumed_[Index(type)]; }
    // A good carried from one holder or machine to the next.
    void Moved(ResourcesType type) { ++moved_[Index(type)]; }

    const Counts& loaded() const { return loaded_; }
    const Counts& made() const { return made_; }
    const Counts& consumed() const { return consumed_; }
    const Counts& moved() const { return moved_; }
    // loaded + made - consumed: the goods of this kind that should exist right now.
    long Expected(ResourcesType type) const {
        const int i = Index(type);
        return loaded_[i] + made_[i] - consumed_[i];
    }

private:
    static int Index(ResourcesType type) { return static_cast<int>(type); }
    Counts loaded_{};
    Counts made_{};
    Counts consumed_{};
    Counts moved_{};
};
