// The floor's goods pool and the switch-together component.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/content/ContentLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "game/pool/OBJControl.h"
#include "game/pool/OBJPool.h"
#include "tests/support/TempDir.h"

namespace {

// Checks that a pooled good is made from a template, handed out under a given parent, taken back
// inactive and handed out again, and that a component passes its own state, or the opposite, to a
// list of objects. The fixture gives each pool test a fresh world, an empty content cache and a
// temporary assets directory with one template, and collects error lines from the log. The switch
// test has no fixture and resets the world itself.
class OBJPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::ContentLoader::ClearCache();
        temp.emplace("objpool");
        std::filesystem::create_directories(temp->path() / "Templates");
        std::ofstream(temp->path() / "Templates" / "Sole.json") << R"({"name": "SoleModel"})";
        engine::Paths::SetAssetsDir(temp->path());
        engine::Log::SetCapture([this](bool error, const std::string& line) {
            if (error) errors.push_back(line);
        });
    }
    void TearDown() override {
        // The capture lambda holds this fixture's pointer, so it must be removed before the
        // fixture is destroyed.
        engine::Log::SetCapture({});
        engine::World::Reset();
        engine::ContentLoader::ClearCache();
        engine::Paths::Reset();
        temp.reset();
    }
    std::optional<TempDir> temp;
    std::vector<std::string> errors;
};

TEST_F(OBJPoolTest, GoodsComeOutUnderTheirParentAndGoBackUnderThePool) {
    engine::SceneObject* shelf = engine::SceneObject::Create("Shelf");
    engine::Transform* sole =
        OBJPool::inst()->GetResources(ResourcesType::Sole, &shelf->transform());
    ASSERT_NE(sole, nullptr);
    EXPECT_EQ(sole->sceneObject().name(), "Sole");
    EXPECT_EQ(sole->sceneObject().parent(), shelf);
    EXPECT_TRUE(sole->sceneObject().activeInHierarchy());

    OBJPool::inst()->RemoveResources(sole);
    EXPECT_EQ(sole->sceneObject().parent(), &OBJPool::inst()->sceneObject());
    EXPECT_FALSE(sole->sceneObject().activeSelf());
    // Getting the same pointer back shows that the returned object is reused instead of a second
    // one being built.
    EXPECT_EQ(OBJPool::inst()->GetResources(ResourcesType::Sole), sole);
    EXPECT_TRUE(errors.empty());

    engine::SceneObject* stranger = engine::SceneObject::Create("Rubber");
    OBJPool::inst()->RemoveResources(&stranger->transform());
    EXPECT_TRUE(stranger->activeSelf());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Rubber"), std::string::npos);
}

TEST(OBJControl, ObjectsFollowTheComponentOrTheOppositeOfIt) {
    for (bool isSame : {true, false}) {
        engine::World::Reset();
        engine::SceneObject* lamp = engine::SceneObject::Create("Lamp");
        engine::SceneObject* owner = engine::SceneObject::Create("Switch");
        // The owner is inactive while the component is added, so IsSame and Objs are set before
        // activation applies them. With IsSame false, activating the owner turns the lamp off and
        // disabling the component turns it on.
        owner->SetActive(false);
        OBJControl* control = owner->AddComponent<OBJControl>();
        control->IsSame = isSame;
        control->Objs.emplace_back(lamp);
        owner->SetActive(true);
        EXPECT_EQ(lamp->activeSelf(), isSame);
        control->SetEnabled(false);
        EXPECT_EQ(lamp->activeSelf(), !isSame);
    }
    engine::World::Reset();
}

}  // namespace
