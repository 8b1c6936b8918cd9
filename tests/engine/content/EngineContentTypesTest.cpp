// Engine component types built from a template file: fields read, colliders and mesh working.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/ContentLoader.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// Loads one template holding a navigation surface, a ground box, a trigger gate and a walking
// agent, then runs frames until the agent has crossed the gate. Fields are checked first, and the
// walk then shows that colliders, navigation and triggers work together. Counter reports trigger
// entries through this global, which the frame loop also reads to stop early.
int g_entries = 0;
struct Counter : Component {
    void OnTriggerEnter(Component&) override { ++g_entries; }
};

TEST(EngineContentTypesTest, FloorTemplateBuildsCollidersAndNavigation) {
    World::Reset();
    ContentLoader::ClearCache();
    TempDir temp("engine-types");
    const auto& dir = temp.path();
    std::filesystem::create_directories(dir / "Templates");
    std::ofstream(dir / "Templates" / "Floor.json") << R"({"name":"Floor",
        "components":[{"type":"NavMeshSurface","walkableLayers":["Ground"]}],
        "children":[
          {"name":"Ground","layer":"Ground","position":[0,-0.5,0],
           "components":[{"type":"BoxCollider","size":[20,1,20]}]},
          {"name":"Gate","position":[0,1,5],
           "components":[{"type":"BoxCollider","isTrigger":true,"size":[4,2,1]}]},
          {"name":"Walker","position":[0,0,-5],
           "components":[{"type":"NavMeshAgent","speed":4},
                         {"type":"SphereCollider","radius":0.4,"center":[0,1,0]}]}]})";
    // The folder and the component types must both be in place before Instantiate, which looks up
    // the file and its type names.
    Paths::SetAssetsDir(dir);
    RegisterEngineContentTypes();
    SceneObject* floor = ContentLoader::Instantiate("Floor");
    // Counter is not a registered content type, so it is added in code once the template is built.
    floor->Find("Gate")->AddComponent<Counter>();
    auto* agent = floor->Find("Walker")->GetComponent<NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_FLOAT_EQ(agent->speed, 4.0f);
    EXPECT_FLOAT_EQ(floor->Find("Gate")->GetComponent<BoxCollider>()->size.x, 4.0f);
    EXPECT_TRUE(floor->Find("Gate")->GetComponent<BoxCollider>()->isTrigger);
    EXPECT_FLOAT_EQ(floor->Find("Walker")->GetComponent<SphereCollider>()->center.y, 1.0f);
    Engine::Tick(0.02f);
    // Asked only after one tick. The ground box is centred at y -0.5 and 1 high, so its top is at
    // y 0, where the walker stands.
    ASSERT_TRUE(agent->isOnNavMesh());
    // The gate spans z 4.5 to 5.5, so the way from z -5 to 8 leads through it.
    ASSERT_TRUE(agent->SetDestination({0, 0, 8}));
    // At most 400 ticks of 0.02 s, or 8 s; at speed 4 the 13 units take about 3.25 s, so a walker
    // that is stuck ends the loop with 0 entries.
    for (int i = 0; i < 400 && g_entries == 0; ++i) Engine::Tick(0.02f);
    EXPECT_EQ(g_entries, 1);  // the walker passed through the gate
    World::Reset();
    Paths::Reset();
}

}  // namespace
