// The slot grid's authoring aids: Creat lays out one instance per slot, z innermost, named with
// a running number; without a template it logs and keeps the children; Clean empties the grid.
#include <gtest/gtest.h>

#include "engine/content/ContentLoader.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/GameComponents.h"
#include "game/floor/CreatObj.h"

namespace {

class CreatObjTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::ContentLoader::ClearCache();
        engine::RegisterEngineContentTypes();
        RegisterGameComponents();
        grid = engine::SceneObject::Create("DebugPoint")->AddComponent<CreatObj>();
        grid->XNum = 2;
        grid->ZNum = 3;
        grid->YNum = 2;
        grid->XOffset = 0.5f;
        grid->ZOffset = 0.25f;
        grid->YOffset = 0.2f;
        grid->EulerAngles = 90.0f;
    }
    void TearDown() override {
        engine::World::Reset();
        engine::ContentLoader::ClearCache();
    }
    std::size_t Live() const {
        std::size_t n = 0;
        for (const auto& c : grid->sceneObject().children()) n += c->IsPendingDestroy() ? 0 : 1;
        return n;
    }
    CreatObj* grid = nullptr;
};

}  // namespace

TEST_F(CreatObjTest, CreatFillsEverySlotZFirstThenXThenLayersAndReplacesWhatWasThere) {
    engine::SceneObject::Create("old", &grid->sceneObject());
    grid->obj = "Sole";
    grid->Creat();
    engine::Engine::Tick(0.02f);  // the old child goes at the end of the frame
    ASSERT_EQ(grid->sceneObject().childCount(), 12u);
    struct Case {
        std::size_t child;
        const char* name;
        glm::vec3 position;
    };
    const Case cases[] = {
        {0, "Sole1", {0, 0, 0}},    {2, "Sole3", {0, 0, 0.5f}},
        {3, "Sole4", {0.5f, 0, 0}}, {5, "Sole6", {0.5f, 0, 0.5f}},
        {6, "Sole7", {0, 0.2f, 0}}, {11, "Sole12", {0.5f, 0.2f, 0.5f}},
    };
    for (const Case& c : cases) {
        const engine::SceneObject* slot = grid->sceneObject().GetChild(c.child);
        EXPECT_EQ(slot->name(), c.name);
        EXPECT_NEAR(glm::distance(slot->transform().localPosition, c.position), 0.0f, 1e-5f)
            << c.name;
        EXPECT_NEAR(slot->transform().localEulerAngles().y, 90.0f, 1e-3f) << c.name;
        // Creat's layout is the one GetPos reads back in play.
        EXPECT_NEAR(glm::distance(grid->GetPos(int(c.child)), c.position), 0.0f, 1e-5f);
    }
}

TEST_F(CreatObjTest, CreatWithoutATemplateChangesNothingAndCleanEmptiesTheGrid) {
    engine::SceneObject::Create("kept", &grid->sceneObject());
    grid->Creat();
    engine::Engine::Tick(0.02f);
    ASSERT_EQ(Live(), 1u);
    EXPECT_EQ(grid->sceneObject().GetChild(0)->name(), "kept");
    grid->Clean();
    EXPECT_EQ(Live(), 0u);
    engine::Engine::Tick(0.02f);
    EXPECT_EQ(grid->sceneObject().childCount(), 0u);
}
