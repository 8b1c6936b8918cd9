// A small floor for the plantation, transport and vehicle tests: world 2's models over fresh
// records, a walkable ground, goods templates from tests/fixtures/chain, and builders for
// trees, plots, workers, stores and holders.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/tween/Tween.h"
#include "game/GameComponents.h"
#include "game/floor/AnimationClipEvent.h"
#include "game/floor/CreatObj.h"
#include "game/floor/ProductionArea.h"
#include "game/floor/RepairWorker.h"
#include "game/floor/RubberArea.h"
#include "game/floor/SpiralWorker.h"
#include "game/floor/TreeObj.h"
#include "game/floor/TreeRoster.h"
#include "game/pool/OBJPool.h"
#include "tests/game/economy/EconomyFixture.h"

namespace chain_test {

// A work clip of `length` seconds at speed 1 with the three clip events; it plays once each
// time the worker restarts it.
inline std::shared_ptr<const engine::AnimatorController> WorkClip(float length) {
    // A braced list made up only of string-keyed pairs becomes a JSON object, and other lists
    // become arrays. That is why each list of objects has one more brace level, even the single
    // condition; dropping it would turn that array into an object. For a length of 2 the events
    // fall at 0, 1 and 2 seconds, the last one exactly at the clip's end.
    nlohmann::json c = {
        {"parameters",
         {{{"name", "IsWork"}, {"type", "bool"}},
          {{"name", "WorkSpeed"}, {"type", "float"}, {"default", 1}}}},
        {"clips",
         {{{"name", "Idle"}, {"length", 1}},
          {{"name", "Work"},
           {"length", length},
           {"loop", false},
           {"events",
            {{{"time", 0}, {"name", "OnAnimationStart"}},
             {{"time", length / 2}, {"name", "OnAnimationStep"}},
             {{"time", length}, {"name", "OnAnimationStop"}}}}}}},
        {"states",
         {{{"name", "Idle"}, {"clip", "Idle"}},
          {{"name", "Work"}, {"clip", "Work"}, {"speedParameter", "WorkSpeed"}}}},
        {"defaultState", "Idle"},
        {"transitions",
         {{{"from", "Idle"}, {"to", "Work"}, {"conditions", {{{"parameter", "IsWork"}}}}}}}};
    return engine::AnimatorController::FromJson(c, "work clip");
}

// A test builds its floor from the parts here: plots with Plot, a store with Store, then workers
// with Worker, which it connects through Site. Run then advances the engine in fixed frames. The
// builders add the main component last, so the children it relies on already exist at that moment.
class ChainFixture : public economy_test::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        engine::World::Reset();
        engine::Engine::ResetClock();
        engine::Time::SetTimeScale(1.0f);
        engine::Tweens::KillAll();
        // The old folder is remembered before it is replaced, and the cache is cleared afterwards,
        // so templates loaded from another folder are not reused.
        savedAssets_ = engine::Paths::AssetsDir();
        engine::Paths::SetAssetsDir(std::filesystem::path(SOLEMILL_SOURCE_DIR) /
                                    "tests/fixtures/chain");
        engine::ContentLoader::ClearCache();
        RegisterGameComponents();
        BuildGround();
    }
    void TearDown() override {
        // Tweens go first so that none outlives the objects it moves. The base class comes last,
        // because plots and stores are bound to its world models and must be gone before those
        // are.
        engine::Tweens::KillAll();
        engine::World::Reset();
        engine::Paths::SetAssetsDir(savedAssets_);
        engine::ContentLoader::ClearCache();
        EconomyFixture::TearDown();
    }

    // A 60 x 60 walkable floor around the origin.
    void BuildGround() {
        engine::SceneObject* level = engine::SceneObject::Create("Level");
        // The level stays inactive until the floor, its layer and its collider are in place, so
        // the surface starts with the ground already there.
        level->SetActive(false);
        engine::SceneObject* floor = engine::SceneObject::Create("Floor", level);
        // The box is 1 high and centred at -0.5, which puts the walking surface at y = 0.
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->layer = engine::Layers::NameToLayer("Ground");
        floor->AddComponent<engine::BoxCollider>()->size = {60, 1, 60};
        level->AddComponent<engine::NavMeshSurface>();
        level->SetActive(true);
    }

    static void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame, since the cast alone would cut off the fraction:
        // 0.02 s gives 1.7 and so 1 frame. Anything under 1/120 s runs no frame at all.
        const int frames = int(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) engine::Engine::Tick(1.0f / 60);
    }

    // A tree with its three state children and the two regrowth looks.
    static TreeObj* Tree(engine::SceneObject* row, glm::vec3 at) {
        engine::SceneObject* t = engine::SceneObject::Create("Tree", row);
        t->transform().SetPosition(at);
        engine::SceneObject::Create("State1", t);
        engine::SceneObject::Create("State2", t);
        engine::SceneObject* s3 = engine::SceneObject::Create("State3", t);
        engine::SceneObject::Create("Young", s3);
        engine::SceneObject::Create("Grown", s3);
        return t->AddComponent<TreeObj>();
    }

    // A plot of `trees` trees in a row along z at x = `x`, bound to plantation model `index`.
    ProductionArea* Plot(int index, int trees, float x) {
        // The index counts from 0, and world 2 models two plots, so only 0 and 1 work; at() throws
        // for others.
        engine::SceneObject* p = engine::SceneObject::Create("Plot" + std::to_string(index));
        engine::SceneObject::Create("Lock", p);
        engine::SceneObject* open = engine::SceneObject::Create("Unlock", p);
        engine::SceneObject* row = engine::SceneObject::Create("Trees", open);
        // The row starts at z = -10 with 2 between trees. The twentieth stands at z = 28, and a
        // twenty-first would stand on the floor's edge at 30.
        for (int i = 0; i < trees; ++i) Tree(row, {x, 0, -10.0f + 2.0f * i});
        auto* plot = p->AddComponent<ProductionArea>();
        plot->Init(*world().productionAreasModels.at(index), world());
        plots.push_back(plot);
        return plot;
    }

    // Holder children shared by every goods holder: "StartPoint" and a "DebugPoint" grid.
    template <class H>
    static H* Holder(const std::string& name, glm::vec3 at, int xNum = 3, int zNum = 3) {
        // The grid's numbers are set before H is added, so the holder never meets a
        // half-configured grid.
        engine::SceneObject* o = engine::SceneObject::Create(name);
        o->transform().SetPosition(at);
        engine::SceneObject::Create("StartPoint", o);
        engine::SceneObject* grid = engine::SceneObject::Create("DebugPoint", o);
        auto* g = grid->AddComponent<CreatObj>();
        g->XNum = xNum;
        g->ZNum = zNum;
        g->XOffset = g->ZOffset = 0.5f;
        g->YOffset = 0.4f;
        return o->AddComponent<H>();
    }

    // Sets the member that Site hands out; a second call makes the newer store the current one.
    RubberArea* Store(int count) {
        store = Holder<RubberArea>("RubberArea", {-5, 0, 0});
        store->Init(world(), count);
        return store;
    }

    // A worker standing at `at` with its walking and working figures.
    template <class W>
    static W* Worker(glm::vec3 at, float clipLength) {
        // The animator and the clip event receiver share the Model object. The worker comes back
        // without a site, so the test has to connect it before it can work.
        engine::SceneObject* o = engine::SceneObject::Create("Worker");
        o->transform().SetPosition(at);
        engine::SceneObject::Create("Person", o);
        engine::SceneObject* work = engine::SceneObject::Create("Work", o);
        engine::SceneObject* model = engine::SceneObject::Create("Model", work);
        model->AddComponent<engine::Animator>()->SetController(WorkClip(clipLength));
        model->AddComponent<AnimationClipEvent>();
        o->AddComponent<engine::NavMeshAgent>()->speed = 6;
        return o->AddComponent<W>();
    }

    // The store pointer is copied as it is now and is null before Store has run, so call Store
    // first. The roster is passed by address, so trees added to it later are still seen.
    TreeWorkerSite Site() { return {&roster, store, &world()}; }

    // These pointers do not own anything: the objects belong to the scene and are destroyed by the
    // World reset in TearDown.
    std::vector<ProductionArea*> plots;
    TreeRoster roster;
    RubberArea* store = nullptr;

private:
    std::filesystem::path savedAssets_;
};

}  // namespace chain_test
