// floorbench: how fast the fully unlocked world-2 floor runs headless, and what it allocates.
//
//   floorbench [RECORD] [--minutes N]
//
// RECORD (default tests/fixtures/saves/floor-full.json) is a world-2 record with every machine
// unlocked and every worker hired; the floor runs as tools/common/BenchFloor.h describes. After
// the warm-up it runs N (default 10) minutes of game time in 1/60 s frames and prints game
// seconds per wall second and heap allocations per frame.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "game/floor/BaseArea.h"
#include "game/floor/BaseWorld.h"
#include "tools/common/AllocationCounter.h"
#include "tools/common/BenchFloor.h"

namespace {

int Usage() {
    std::cerr << "usage: floorbench [RECORD] [--minutes N]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string record = "tests/fixtures/saves/floor-full.json";
    double minutes = 10;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--minutes" && i + 1 < argc) {
            minutes = std::atof(argv[++i]);
            if (minutes <= 0) return Usage();
        } else if (arg.rfind("--", 0) == 0) {
            return Usage();
        } else {
            record = arg;
        }
    }
    try {
        bench::BenchFloor run(record);
        const long warmUpAllocations = run.WarmUp();

        const long frames = static_cast<long>(minutes * bench::BenchFloor::kFramesPerMinute);
        long allocations = 0;
        long framesWithAllocations = 0;
        long worstFrame = 0;
        std::chrono::duration<double> wall{0};
        for (long i = 0; i < frames; ++i) {
            run.BetweenFrames();
            const long before = bench::Allocations();
            const auto start = std::chrono::steady_clock::now();
            run.Step();
            wall += std::chrono::steady_clock::now() - start;
            const long made = bench::Allocations() - before;
            allocations += made;
            framesWithAllocations += made > 0;
            if (made > worstFrame) worstFrame = made;
        }
        const double gameSeconds = frames * double(StandaloneFloor::kFrame);
        BaseWorld& world = run.floor().world();
        long cycles = 0;
        for (const BaseArea* area : world.Areas) cycles += area->cycles;
        std::printf("floor: %s, %.0f game minutes in 1/60 s frames after %d minutes of warm-up\n",
                    record.c_str(), minutes, bench::BenchFloor::kWarmUpMinutes);
        std::printf("game seconds per wall second: %.0f (%.1f us a frame)\n",
                    gameSeconds / wall.count(), 1e6 * wall.count() / frames);
        std::printf(
            "heap allocations per frame: %.3f mean, %ld in the worst frame, %ld of %ld "
            "frames allocate (%ld in the warm-up)\n",
            double(allocations) / frames, worstFrame, framesWithAllocations, frames,
            warmUpAllocations);
        const RotaryBelt* belt = world.chain.rotaryBelt;
        std::printf(
            "machine cycles: %ld, rubbers fed: %ld, taken from the belt: %ld, error lines: %ld\n",
            cycles, run.floor().rubbersFed(), belt ? long(belt->taken()) : 0L, run.errorLines());
        return run.errorLines() ? 1 : 0;
    } catch (const std::exception& e) {
        std::cerr << "floorbench: " << e.what() << "\n";
        return 1;
    }
}
