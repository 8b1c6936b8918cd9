// The fully unlocked world-2 floor as the benchmarks run it: a committed record with every
// machine unlocked and every worker hired, seeded, the plantation, truck and belt at work, and
// rubber fed to the sole machines through their belt hand-over while the belt carries none (the
// plantation alone cannot keep them all busy). The warehouses are emptied every game minute, as
// orders would, so the whole chain keeps working.
#pragma once

#include <string>

#include "game/floor/StandaloneFloor.h"

namespace bench {

class BenchFloor {
public:
    // Game minutes of play before anything is measured: the pools and lists grow to the sizes
    // the floor needs within them.
    static constexpr int kWarmUpMinutes = 5;
    static const long kFramesPerMinute;

    // Throws what StandaloneFloor throws, naming the file.
    explicit BenchFloor(const std::string& recordPath);
    BenchFloor(const BenchFloor&) = delete;
    BenchFloor& operator=(const BenchFloor&) = delete;

    // Plays the warm-up; returns the heap allocations it made.
    long WarmUp();
    // Between frames, outside what is measured: empties the warehouses once a game minute.
    void BetweenFrames();
    void Step();

    StandaloneFloor& floor() { return floor_; }
    // Error lines the floor logged.
    long errorLines() const { return errors_; }

private:
    // Made before the floor: seeds the random sources and counts the error lines logged while
    // the floor lives.
    struct RunSetup {
        explicit RunSetup(long& errors);
        ~RunSetup();
        RunSetup(const RunSetup&) = delete;
        RunSetup& operator=(const RunSetup&) = delete;
    };

    long errors_ = 0;
    RunSetup setup_{errors_};
    StandaloneFloor floor_;
    long frames_ = 0;
};

}  // namespace bench
