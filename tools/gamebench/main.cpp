// gamebench: the micro-benchmarks of ./bench, on Google Benchmark.
//
//   gamebench [--benchmark_format=json] [--benchmark_min_time=0.5] ...
//
// FullFloorFrame: one 1/60 s frame of the fully unlocked world-2 floor (the committed full-floor
// fixture run as tools/common/BenchFloor.h describes), after its warm-up. Counters: game seconds
// simulated per wall second and heap allocations per frame.
// Autosave: one autosave as the game makes it, the player record and a changed world-2 record
// through the save manager into a scratch data folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "Framework/Protos/StaticProtoDataManager.h"
#include "Framework/Save/SaveManager.h"
#include "engine/io/Paths.h"
#include "game/data/DicStatic.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldModel2.h"
#include "game/floor/StandaloneFloor.h"
#include "game/state/PlayerInfo.h"
#include "game/state/SaveSetup.h"
#include "tools/common/AllocationCounter.h"
#include "tools/common/BenchFloor.h"

namespace {

void FullFloorFrame(benchmark::State& state) {
    bench::BenchFloor run(std::string(SOLEMILL_FIXTURE_DIR) + "/floor-full.json");
    run.WarmUp();
    long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        run.BetweenFrames();
        state.ResumeTiming();
        const long before = bench::Allocations();
        run.Step();
        allocations += bench::Allocations() - before;
    }
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * StandaloneFloor::kFrame,
                           benchmark::Counter::kIsRate);
    state.counters["allocs_per_frame"] =
        bench::CountsAllocations() ? benchmark::Counter(static_cast<double>(allocations),
                                                        benchmark::Counter::kAvgIterations)
                                   : benchmark::Counter(-1);
    if (run.errorLines()) state.SkipWithError("the floor logged error lines");
}
BENCHMARK(FullFloorFrame)->Unit(benchmark::kMicrosecond);

void Autosave(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("gamebench-" + std::to_string(::getpid()));
    engine::Paths::SetPersistentDataDir(dir);
    SaveSetup::Install();
    try {
        DicStatic::Init(Kestrel::StaticProtoDataManager::ReadPackaged());
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    PlayerInfo player;
    player.InitDefault();
    auto worldInfo = std::make_shared<WorldInfo2>();
    worldInfo->InitDefault();
    WorldModel2 model(worldInfo, 2);
    for (auto _ : state) {
        worldInfo->Coin += 1;  // the world changed, as it does between two autosaves
        Kestrel::SaveManager::Save(player);
        Kestrel::SaveManager::Save(*worldInfo);
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
BENCHMARK(Autosave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
