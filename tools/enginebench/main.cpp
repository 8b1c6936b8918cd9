// enginebench: prints what the engine's per-frame pieces cost on a busy floor (µs per frame,
// heap allocations per frame after warm-up), what a crowd of avoiding walkers costs, and how
// long a navigation mesh build takes. tools/enginebench/profile counts its instructions.
#include <LinearMath/btAlignedAllocator.h>
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/RecastAlloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "TweenBench.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/SphereCollider.h"
#include "tools/common/AllocationCounter.h"

// Every heap allocation of the program is counted: operator new (tools/common), and the
// allocators that Bullet, Recast and Detour call instead of it.
namespace {

using Clock = std::chrono::steady_clock;

void* CountedAlignedAlloc(size_t size, int alignment) {
    // aligned_alloc wants a size that is a multiple of the alignment, so it is rounded up: 20
    // bytes at alignment 16 become (20 + 15) / 16 * 16 = 32. The block can be released with plain
    // free.
    bench::CountAllocation();
    return std::aligned_alloc(static_cast<std::size_t>(alignment),
                              (size + alignment - 1) / alignment * alignment);
}
// Goes to malloc and not to operator new, which would count the same request a second time.
void* CountedAlloc(size_t size) {
    bench::CountAllocation();
    return std::malloc(size);
}
void* CountedRecastAlloc(size_t size, rcAllocHint) {
    return CountedAlloc(size);
}
void* CountedDetourAlloc(size_t size, dtAllocHint) {
    return CountedAlloc(size);
}

// Has to run before these libraries allocate anything, because from then on they release their
// blocks with std::free. main calls it first.
void CountLibraryAllocations() {
    btAlignedAllocSetCustomAligned(CountedAlignedAlloc, std::free);
    btAlignedAllocSetCustom(CountedAlloc, std::free);
    rcAllocSetCustom(CountedRecastAlloc, std::free);
    dtAllocSetCustom(CountedDetourAlloc, std::free);
}

// A fixed little random sequence, so every run walks the same floor.
struct Lcg {
    std::uint32_t state;
    float Next(float low, float high) {
        // The unsigned product wraps modulo 2^32, which is part of the sequence.
        state = state * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly, so the factor runs from
        // 0 to just under 1. A shifted value of 8,388,608 gives 0.5, and Next(-18, 18) then
        // returns 0.
        return low + (high - low) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

// ---- Navigation: walkers that pick a new goal whenever they arrive ---------------------------

class Wanderer : public engine::Component {
public:
    // Not owned: points at the list in NavSection, which must outlive the walker and must not be
    // empty when GoOn runs.
    const std::vector<glm::vec3>* goals = nullptr;
    std::size_t next = 0;
    int arrivals = 0;

protected:
    // Needs goals, which SetUpNavigation assigns only after adding the component, so this must not
    // run from within AddComponent.
    void Start() override { GoOn(); }
    void Update() override {
        auto* agent = GetComponent<engine::NavMeshAgent>();
        const glm::vec3 d = transform().position() - agent->destination();
        // Height is left out, so a difference in y between walker and goal cannot keep it from
        // arriving.
        if (glm::length(glm::vec2(d.x, d.z)) <= 0.5f) {
            ++arrivals;
            GoOn();
        }
    }

private:
    void GoOn() {
        GetComponent<engine::NavMeshAgent>()->SetDestination((*goals)[next]);
        // 7 shares no factor with the 64 goals, so a walker visits all of them before repeating
        // one; from 60 it goes on to 67 % 64 = 3. A goal count divisible by 7 would leave it
        // circling among a part of them.
        next = (next + 7) % goals->size();
    }
};

void AddBox(engine::SceneObject* parent, const char* name, glm::vec3 at, glm::vec3 size,
            const char* layer) {
    engine::SceneObject* o = engine::SceneObject::Create(name, parent);
    o->transform().SetPosition(at);
    o->layer = engine::Layers::NameToLayer(layer);
    o->AddComponent<engine::BoxCollider>()->size = size;
}

// Walkers keep a pointer to goals, so this must stay in place until the world is reset.
struct NavSection {
    std::vector<glm::vec3> goals;
    std::vector<Wanderer*> walkers;
};

void SetUpNavigation(NavSection& nav, Lcg& random, bool avoidOthers, int walkers) {
    engine::SceneObject* level = engine::SceneObject::Create("Level");
    // Kept inactive until the boxes and the surface are all in place, so that the surface becomes
    // active with its whole level present.
    level->SetActive(false);
    // One unit thick and centred at -0.5, so its top lies at y = 0, where walkers and goals are
    // placed.
    AddBox(level, "Floor", {0, -0.5f, 0}, {40, 1, 40}, "Ground");
    // Three rows of four: box 6 is row 1, column 2, and stands at x = 5, z = 0. A height of 2
    // centred at y = 1 rests it on the floor.
    for (int i = 0; i < 12; ++i) {
        const int row = i / 4;
        const int column = i % 4;
        AddBox(level, "Machine", {-15.0f + 10.0f * float(column), 1, -10.0f + 10.0f * float(row)},
               {3, 2, 2}, "Default");
    }
    level->AddComponent<engine::NavMeshSurface>();
    level->SetActive(true);

    for (int i = 0; i < 64; ++i) {
        // Goals keep 2 units away from the floor's edges at 20. The braces fix the order of the
        // two draws, x before z, so the sequence gives the same goals everywhere.
        nav.goals.push_back({random.Next(-18, 18), 0, random.Next(-18, 18)});
    }
    for (int i = 0; i < walkers; ++i) {
        engine::SceneObject* o = engine::SceneObject::Create("Worker");
        // Lined up along one side, 1.8 apart: with 20 walkers the last stands at x = 16.2. From
        // the 23rd on they would be past the floor's edge.
        o->transform().SetPosition({-18.0f + 1.8f * i, 0, 18.0f});
        auto* agent = o->AddComponent<engine::NavMeshAgent>();
        agent->radius = 0.4f;
        agent->avoidOthers = avoidOthers;
        auto* walker = o->AddComponent<Wanderer>();
        walker->goals = &nav.goals;
        // Spreads the first goals: walkers 0, 1 and 2 begin with goals 0, 3 and 6, and 20 walkers
        // get 20 different ones.
        walker->next = static_cast<std::size_t>(i) * 3 % nav.goals.size();
        nav.walkers.push_back(walker);
    }
}

// ---- Physics: colliders riding back and forth through trigger volumes ------------------------

class Shuttle : public engine::Component {
public:
    float speed = 4.0f;  // units per second along x, turning at |x| = 12
protected:
    void FixedUpdate() override {
        glm::vec3 p = transform().position();
        p.x += speed * engine::Time::deltaTime();
        // Only the direction changes; the position past 12 is kept. At speed 4 and steps of 1/60,
        // 11.98 becomes 12.05 and the next step leads back to 11.98. This relies on steps of equal
        // length: after a shorter one it would still be outside and turn again.
        if (std::abs(p.x) > 12.0f) speed = -speed;
        transform().SetPosition(p);
    }
};

class EntryCounter : public engine::Component {
public:
    int entries = 0;
    void OnTriggerEnter(engine::Component&) override { ++entries; }
};

struct PhysicsSection {
    std::vector<EntryCounter*> gates;
};

void SetUpPhysics(PhysicsSection& physics, Lcg& random) {
    for (int i = 0; i < 10; ++i) {
        engine::SceneObject* gate = engine::SceneObject::Create("TriggerPoint");
        // Gates stand at x = -9, -7 and so on to 9, inside the shuttles' range of 12, so a full
        // crossing passes through all ten.
        gate->transform().SetPosition({-9.0f + 2.0f * i, 0.5f, 30.0f});
        auto* box = gate->AddComponent<engine::BoxCollider>();
        // 12 deep around z = 30 covers 24 to 36, and the shuttles run at z between 25 and 35, so
        // none passes beside a gate.
        box->size = {0.5f, 2, 12};
        box->isTrigger = true;
        physics.gates.push_back(gate->AddComponent<EntryCounter>());
    }
    for (int i = 0; i < 50; ++i) {
        engine::SceneObject* rubber = engine::SceneObject::Create("Rubber");
        rubber->transform().SetPosition({random.Next(-12, 12), 0.5f, random.Next(25, 35)});
        if (i % 2 == 0) {
            auto* box = rubber->AddComponent<engine::BoxCollider>();
            box->size = glm::vec3(0.3f);
            box->isTrigger = true;  // the rubbers on the belt carry trigger boxes
        } else {
            rubber->AddComponent<engine::SphereCollider>()->radius = 0.2f;
        }
        // At speeds of 2 to 6, a crossing of 24 units takes 12 to 4 seconds.
        rubber->AddComponent<Shuttle>()->speed = random.Next(2, 6);
    }
}

// ---- Tweens: the engine/tween section (1,000 live tweens) is set up here ---------------------

// ---- The frame loop ---------------------------------------------------------------------------

void BenchFrames() {
    engine::World::Reset();
    engine::Engine::ResetClock();
    // BenchCrowd uses the same seed and also sets up navigation first, so both sections get the
    // same goals.
    Lcg random{12345};
    NavSection nav;
    PhysicsSection physics;
    // The floor's workers and carriers walk alone (no avoidance), as these walkers do.
    SetUpNavigation(nav, random, false, 20);
    SetUpPhysics(physics, random);
    SetUpTweenSection(1000);

    constexpr float kDelta = 1.0f / 60.0f;
    constexpr int kWarmUp = 600;
    constexpr int kFrames = 5000;
    // Ten seconds of play, so that buffers which grow on first use do so before counting starts.
    for (int i = 0; i < kWarmUp; ++i) engine::Engine::Tick(kDelta);

    std::vector<double> costs;
    // Reserved before the counter is read: otherwise the growth of this list would be counted as
    // the engine's allocations.
    costs.reserve(kFrames);
    const long allocationsBefore = bench::Allocations();
    for (int i = 0; i < kFrames; ++i) {
        const auto start = Clock::now();
        engine::Engine::Tick(kDelta);
        costs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    const long allocations = bench::Allocations() - allocationsBefore;

    double total = 0;
    for (double c : costs) total += c;
    // Sorted so that percentiles can be read by index: with 5,000 frames the median is at 2,500
    // and the 99th percentile at 4,950.
    std::sort(costs.begin(), costs.end());
    // Arrivals and entries include the warm-up. They show that the measured frames had real work
    // in them.
    int arrivals = 0;
    for (const Wanderer* w : nav.walkers) arrivals += w->arrivals;
    int entries = 0;
    for (const EntryCounter* g : physics.gates) entries += g->entries;

    std::printf(
        "frame: 20 walking agents, 50 colliders through 10 triggers, 1000 live tweens, 10 path "
        "followers, %d frames of %.1f ms\n",
        kFrames, kDelta * 1000.0f);
    std::printf("  cost per frame: mean %.1f us, median %.1f us, p99 %.1f us (goal: under 150)\n",
                total / kFrames, costs[kFrames / 2], costs[kFrames * 99 / 100]);
    std::printf("  heap allocations per frame after warm-up: %.3f (%zu in %d frames; goal: 0)\n",
                static_cast<double>(allocations) / kFrames, allocations, kFrames);
    std::printf("  work done: %d arrivals, %d trigger entries\n", arrivals, entries);
    std::printf("  frames run: %d (with %d of warm-up)\n", kWarmUp + kFrames, kWarmUp);
    // Removes the objects while nav is still alive, since the walkers point into it.
    engine::World::Reset();
}

// ---- The crowd: walkers that steer around each other ------------------------------------------

void BenchCrowd() {
    engine::World::Reset();
    engine::Engine::ResetClock();
    Lcg random{12345};
    NavSection nav;
    SetUpNavigation(nav, random, true, 20);
    constexpr float kDelta = 1.0f / 60.0f;
    constexpr int kWarmUp = 600;
    constexpr int kFrames = 2000;
    for (int i = 0; i < kWarmUp; ++i) engine::Engine::Tick(kDelta);
    const long allocationsBefore = bench::Allocations();
    // One reading around the whole loop, which gives a mean but no percentiles, and needs no list
    // of costs.
    const auto start = Clock::now();
    for (int i = 0; i < kFrames; ++i) engine::Engine::Tick(kDelta);
    const double total = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    const long allocations = bench::Allocations() - allocationsBefore;
    int arrivals = 0;
    for (const Wanderer* w : nav.walkers) arrivals += w->arrivals;
    std::printf("crowd: the same 20 walkers avoiding each other, %d frames\n", kFrames);
    std::printf("  cost per frame: mean %.1f us; heap allocations per frame: %.3f\n",
                total / kFrames, static_cast<double>(allocations) / kFrames);
    std::printf("  work done: %d arrivals\n", arrivals);
    engine::World::Reset();
}

// ---- Navigation mesh build ---------------------------------------------------------------------

void BenchNavBuild() {
    engine::NavGeometry geometry;
    // Here the box is given by half its size: 40 each way makes the 80 x 80 floor, with its top at
    // y = 0.
    geometry.AddBox({0, -0.5f, 0}, {40, 0.5f, 40}, engine::NavArea::Walkable);
    Lcg random{777};
    int obstacles = 0;
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 6; ++col) {
            // Centres lie on a grid from -30 to 30 in steps of 12, each shifted by up to 2 both
            // ways, so the obstacles stay within the floor.
            const glm::vec3 at(-30.0f + 12.0f * col + random.Next(-2, 2), 1.0f,
                               -30.0f + 12.0f * row + random.Next(-2, 2));
            const glm::quat turn = glm::angleAxis(random.Next(0, 3.14f), glm::vec3(0, 1, 0));
            geometry.AddBox(at, {random.Next(1, 3), 1, random.Next(1, 3)}, turn,
                            engine::NavArea::Obstacle);
            ++obstacles;
        }
    }
    std::vector<double> times;
    int polygons = 0;
    for (int i = 0; i < 7; ++i) {
        // A new world for each round, so no build can reuse the last one's result. Making and
        // destroying it stays outside the timed part.
        engine::NavWorld world;
        const auto start = Clock::now();
        world.Build(geometry);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        polygons = world.PolygonCount();
    }
    // With seven rounds the median is the fourth value, and the ends are best and worst.
    std::sort(times.begin(), times.end());
    std::printf("navigation mesh: 80 x 80 floor, %d obstacles, %d polygons\n", obstacles, polygons);
    std::printf("  build: median %.1f ms, best %.1f ms, worst %.1f ms of %zu (goal: under 50)\n",
                times[times.size() / 2], times.front(), times.back(), times.size());
}

}  // namespace

int main(int argc, char** argv) {
    CountLibraryAllocations();
#ifndef NDEBUG
    std::printf("note: not a release build; figures are for comparison only\n");
#endif
    // With one argument, only that section runs: "build", "frame" or "crowd".
    const std::string only = argc > 1 ? argv[1] : "";
    // An unknown name or a second argument stops here, before any section has run.
    if (argc > 2 || (!only.empty() && only != "build" && only != "frame" && only != "crowd")) {
        std::fprintf(stderr, "usage: enginebench [build|frame|crowd]\n");
        return 2;
    }
    // The build section uses worlds of its own; the other two reset the shared world before and
    // after, so each can run alone.
    if (only.empty() || only == "build") BenchNavBuild();
    if (only.empty() || only == "frame") BenchFrames();
    if (only.empty() || only == "crowd") BenchCrowd();
    return 0;
}
