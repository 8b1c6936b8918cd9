// floorbench: how fast the fully unlocked world-2 floor runs headless, and what it allocates.
//
//   floorbench [RECORD] [--minutes N]
//
// RECORD (default tests/fixtures/saves/floor-full.json) is a world-2 record with every machine
// unlocked and every worker hired. Rubber is fed to the sole machines through their belt
// hand-over, and the warehouses are emptied every minute of game time as orders would, so the
// whole chain keeps working. After one minute of warm-up it runs N (default 10) minutes of
// game time in 1/60 s frames and prints game seconds per wall second and heap allocations per
// frame.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <new>
#include <string>

#include "engine/core/Log.h"
#include "game/floor/BaseArea.h"
#include "game/floor/BaseWorld.h"
#include "game/floor/StandaloneFloor.h"
#include "game/floor/Warehouse.h"
#include "game/util/RandomUtils.h"
#include "tools/common/AllocationCounter.h"

namespace {

void EmptyWarehouses(BaseWorld& world) {
    for (Warehouse* w : world.warehouses) w->RemoveAll();
}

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
    long errors = 0;
    engine::Log::SetCapture([&errors](bool error, const std::string&) { errors += error; });
    try {
        RandomUtils::Seed(1);
        StandaloneFloor floor(StandaloneFloor::ReadRecord(record));
        floor.SetRubberFeed(true);
        const long perMinute = std::lround(60.0 / StandaloneFloor::kFrame);
        for (long i = 0; i < perMinute; ++i) floor.Step();
        EmptyWarehouses(floor.world());

        const long frames = static_cast<long>(minutes * perMinute);
        long allocations = 0;
        long framesWithAllocations = 0;
        long worstFrame = 0;
        std::chrono::duration<double> wall{0};
        for (long i = 0; i < frames; ++i) {
            if (i > 0 && i % perMinute == 0) EmptyWarehouses(floor.world());
            const long before = bench::Allocations();
            const auto start = std::chrono::steady_clock::now();
            floor.Step();
            wall += std::chrono::steady_clock::now() - start;
            const long made = bench::Allocations() - before;
            allocations += made;
            framesWithAllocations += made > 0;
            if (made > worstFrame) worstFrame = made;
        }
        const double gameSeconds = frames * double(StandaloneFloor::kFrame);
        long cycles = 0;
        for (const BaseArea* area : floor.world().Areas) cycles += area->cycles;
        std::printf("floor: %s, %.0f game minutes in 1/60 s frames after 1 minute of warm-up\n",
                    record.c_str(), minutes);
        std::printf("game seconds per wall second: %.0f (%.1f us a frame)\n",
                    gameSeconds / wall.count(), 1e6 * wall.count() / frames);
        std::printf(
            "heap allocations per frame: %.3f mean, %ld in the worst frame, %ld of %ld "
            "frames allocate\n",
            double(allocations) / frames, worstFrame, framesWithAllocations, frames);
        std::printf("machine cycles: %ld, rubbers fed: %ld, error lines: %ld\n", cycles,
                    floor.rubbersFed(), errors);
    } catch (const std::exception& e) {
        std::cerr << "floorbench: " << e.what() << "\n";
        return 1;
    }
    return errors ? 1 : 0;
}
