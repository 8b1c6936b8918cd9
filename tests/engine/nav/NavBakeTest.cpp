// Baked navigation meshes: a bake loads as the mesh the build made, a surface takes the bake of
// exactly its geometry and builds without one, and a broken bake names its file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/nav/NavBake.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

NavGeometry WalledFloor() {
    NavGeometry g;
    g.AddBox({0, -0.5f, 0}, {10, 0.5f, 10}, NavArea::Walkable);
    g.AddBox({0, 1, 0}, {0.5f, 1, 4}, NavArea::Obstacle);
    return g;
}

TEST(NavBake, ABakedMeshLoadsAsTheMeshTheBuildMade) {
    NavWorld built;
    built.Build(WalledFloor());
    const std::vector<unsigned char> data = NavWorld::BakeMesh(WalledFloor());
    EXPECT_EQ(built.MeshData(), data);
    NavWorld loaded;
    loaded.Load(data);
    EXPECT_EQ(loaded.PolygonCount(), built.PolygonCount());
    EXPECT_EQ(loaded.MeshData(), data);
    // The wall is cut out of the loaded mesh, and an agent finds its way around it.
    EXPECT_FALSE(loaded.SamplePosition({0, 0, 0}, 0.2f).has_value());
    const NavAgentHandle agent = loaded.AddAgent({-5, 0, 0});
    ASSERT_TRUE(loaded.IsOnMesh(agent));
    EXPECT_TRUE(loaded.SetDestination(agent, {5, 0, 0}));
    for (int i = 0; i < 600; ++i) loaded.Update(1.0f / 60);
    EXPECT_NEAR(loaded.Position(agent).x, 5.0f, 0.5f);
    EXPECT_THROW(loaded.Load({1, 2, 3}), std::runtime_error);
}

class NavBakeSurface : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Paths::SetAssetsDir(assets.path());
    }
    void TearDown() override {
        World::Reset();
        Paths::Reset();
    }

    // A floor with a wall, its surface built as the scene loads; `wallX` moves the wall.
    NavMeshSurface* Level(float wallX) {
        SceneObject* level = SceneObject::Create("Level");
        level->SetActive(false);
        Box(level, {0, -0.5f, 0}, {20, 1, 20}, "Ground");
        Box(level, {wallX, 1, 0}, {1, 2, 8}, "Default");
        auto* surface = level->AddComponent<NavMeshSurface>();
        level->SetActive(true);
        return surface;
    }
    static void Box(SceneObject* parent, glm::vec3 at, glm::vec3 size, const char* layer) {
        SceneObject* o = SceneObject::Create("Box", parent);
        o->transform().SetPosition(at);
        o->layer = Layers::NameToLayer(layer);
        o->AddComponent<BoxCollider>()->size = size;
    }

    TempDir assets{"nav-bake"};
};

TEST_F(NavBakeSurface, ASurfaceTakesTheBakeOfItsGeometryAndBuildsWithoutOne) {
    const NavMeshSurface* first = Level(0);
    ASSERT_TRUE(first->built());
    EXPECT_FALSE(first->fromBake());
    const std::uint64_t key = first->bakeKey();
    const std::vector<unsigned char> mesh = Navigation::World().MeshData();
    NavBake::Write(NavBake::PackagedFolder(), key, mesh);
    World::Reset();

    const NavMeshSurface* again = Level(0);
    EXPECT_EQ(again->bakeKey(), key);
    EXPECT_TRUE(again->fromBake());
    EXPECT_EQ(Navigation::World().MeshData(), mesh);
    EXPECT_FALSE(Navigation::World().SamplePosition({0, 0, 0}, 0.2f).has_value());
    World::Reset();

    // The wall moved: no bake of that geometry, so the mesh is built, with the wall where it is.
    const NavMeshSurface* moved = Level(4);
    EXPECT_NE(moved->bakeKey(), key);
    EXPECT_FALSE(moved->fromBake());
    EXPECT_TRUE(Navigation::World().SamplePosition({0, 0, 0}, 0.2f).has_value());
    EXPECT_FALSE(Navigation::World().SamplePosition({4, 0, 0}, 0.2f).has_value());
}

TEST_F(NavBakeSurface, ABrokenBakeFailsNamingItsFile) {
    const std::uint64_t key = NavBake::Key(WalledFloor(), {});
    const std::filesystem::path folder = NavBake::PackagedFolder();
    const std::filesystem::path file = folder / NavBake::FileName(key);
    const auto expectFailure = [&](const std::string& problem) {
        try {
            NavBake::Read(folder, key);
            ADD_FAILURE() << "no error for " << problem;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(problem), std::string::npos) << e.what();
        }
    };
    EXPECT_FALSE(NavBake::Read(folder, key).has_value()) << "no file: no bake";
    NavBake::Write(folder, key, {1, 2, 3, 4});
    ASSERT_TRUE(NavBake::Read(folder, key).has_value());
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);
    expectFailure("cut short");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a bake at all, but long enough";
    expectFailure("not a navigation mesh bake");
    // A bake copied under another key's name.
    NavBake::Write(folder, key + 1, {1, 2, 3, 4});
    std::filesystem::copy_file(folder / NavBake::FileName(key + 1), file,
                               std::filesystem::copy_options::overwrite_existing);
    expectFailure("does not match");
}

}  // namespace
}  // namespace engine
