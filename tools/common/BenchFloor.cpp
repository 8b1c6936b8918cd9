/*
 * Drives a standalone floor frame by frame for the benchmarks. The random seed and the log capture
 * are set before the floor is built, and the capture is lifted after the floor is gone. Callers
 * run BetweenFrames and then Step, which keeps the emptying of the warehouses out of the measured
 * part.
 */
#include "tools/common/BenchFloor.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/floor/BaseWorld.h"
#include "game/floor/Warehouse.h"
#include "game/util/RandomUtils.h"
#include "tools/common/AllocationCounter.h"

namespace bench {

const long BenchFloor::kFramesPerMinute = std::lround(60.0 / StandaloneFloor::kFrame);

BenchFloor::RunSetup::RunSetup(long& errors) {
    RandomUtils::Seed(1);
    engine::Log::SetCapture([&errors](bool error, const std::string&) { errors += error; });
}

BenchFloor::RunSetup::~RunSetup() {
    // The callback refers to the owner's error count, so it must not outlive it.
    engine::Log::SetCapture({});
}

BenchFloor::BenchFloor(const std::string& recordPath)
    : floor_(StandaloneFloor::ReadRecord(recordPath)) {
    floor_.SetRubberFeed(StandaloneFloor::RubberFeed::WhenBeltEmpty);
}

long BenchFloor::WarmUp() {
    const long before = Allocations();
    for (long i = 0; i < kWarmUpMinutes * kFramesPerMinute; ++i) {
        BetweenFrames();
        Step();
    }
    return Allocations() - before;
}

void BenchFloor::BetweenFrames() {
    // With 3,600 frames a minute, this lets the emptying through after 3,600 frames, 7,200 and so
    // on, but not before the first.
    if (frames_ == 0 || frames_ % kFramesPerMinute != 0) return;
    for (Warehouse* w : floor_.world().warehouses) w->RemoveAll();
}

void BenchFloor::Step() {
    floor_.Step();
    ++frames_;
}

}  // namespace bench
