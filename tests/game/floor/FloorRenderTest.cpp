// The world-2 floor drawn offscreen through OpenGL from the scene's own camera: the floor and a
// working machine are where the camera puts them, the machine's projected shadow darkens the
// floor beside it, and a frame taken while the press is down differs from an idle one around the
// machine. Also the draw budget of the fully unlocked floor.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "game/economy/BaseAreaModel.h"
#include "game/floor/SoleProduction.h"
#include "tests/game/floor/FloorFixture.h"
#include "tests/game/floor/OffscreenFrame.h"

namespace {

using floor_test::Frame;

class FloorRenderTest : public floor_test::FloorFixture {
protected:
    static void SetUpTestSuite() { view = std::make_unique<floor_test::OffscreenView>(); }
    static void TearDownTestSuite() { view.reset(); }
    Frame Draw() { return view->Draw(); }
    glm::ivec2 Pixel(const glm::vec3& world) const {
        return floor_test::OffscreenView::Pixel(world);
    }
    SoleProduction* FirstWorkingSoleMachine() {
        for (SoleProduction* s : engine::World::Get().FindObjectsOfType<SoleProduction>()) {
            if (s->IsUnlock()) return s;
        }
        return nullptr;
    }
    static void ShowShadows(bool on) {
        for (engine::MeshRenderer* r : engine::MeshRenderer::Enabled()) {
            for (engine::Material& m : r->materials) {
                if (m.shader() == "Custom/RuntimeShadow" || m.shader() == "Hidden/NoShadow") {
                    m.SetShader(on ? "Custom/RuntimeShadow" : "Hidden/NoShadow");
                }
            }
        }
    }

    static inline std::unique_ptr<floor_test::OffscreenView> view;
};

TEST_F(FloorRenderTest, FreshWorldShowsTheFloorAMachineAndItsShadow) {
    StandaloneFloor floor(nlohmann::json::object());
    floor.Run(1.0);
    ASSERT_NE(engine::Camera::main(), nullptr);
    SoleProduction* machine = FirstWorkingSoleMachine();
    ASSERT_NE(machine, nullptr);
    const glm::vec3 at = machine->transform().position();
    const Frame frame = Draw();

    // The walkway down the middle of the floor: light, warm and opaque.
    const glm::ivec3 walkway = frame.at(Pixel({0, 0, -10}));
    EXPECT_GT(walkway.r, 180);
    EXPECT_GT(walkway.r, walkway.b);
    // The machine's side wall (teal) where the camera projects it, unlike the floor there.
    const glm::ivec3 wall = frame.at(Pixel(at + glm::vec3(-1.05f, 1.2f, 1.3f)));
    EXPECT_GT(wall.g, wall.r + 40) << wall.r << "," << wall.g << "," << wall.b;
    // The press head (yellow) inside the open frame.
    const glm::ivec3 press = frame.at(Pixel(at + glm::vec3(0.5f, 1.65f, 0.4f)));
    EXPECT_GT(press.r, 150);
    EXPECT_LT(press.b, 140);

    // Somewhere on the ground around the machine its shadow makes the floor darker; nowhere does
    // the shadow brighten anything.
    ShowShadows(false);
    const Frame bare = Draw();
    ShowShadows(true);
    int darkened = 0;
    for (float dx = -4; dx <= 4; dx += 0.25f) {
        for (float dz = -4; dz <= 4; dz += 0.25f) {
            const glm::ivec2 p = Pixel(at + glm::vec3(dx, 0, dz));
            const int shadowed = frame.brightness(p), lit = bare.brightness(p);
            EXPECT_LE(shadowed, lit + 3);
            darkened += shadowed < lit - 60;
        }
    }
    EXPECT_GT(darkened, 20);
}

TEST_F(FloorRenderTest, AFrameDuringAMachineCycleDiffersAroundTheMachine) {
    StandaloneFloor floor(nlohmann::json::object());
    floor.Run(1.0);
    SoleProduction* machine = FirstWorkingSoleMachine();
    ASSERT_NE(machine, nullptr);
    const glm::vec3 at = machine->transform().position();
    const Frame idle = Draw();
    floor.SetRubberFeed(StandaloneFloor::RubberFeed::EveryFreeMachine);
    // Into the middle of the first work cycle, when the press is down on the rubber.
    floor.Run(SoleProduction::kStartDelay + machine->baseAreaModel->Time() * 0.5f);
    const Frame working = Draw();
    int changed = 0, total = 0;
    for (float dx = -1.0f; dx <= 1.0f; dx += 0.1f) {
        for (float dy = 0.6f; dy <= 2.0f; dy += 0.1f) {
            const glm::ivec2 p = Pixel(at + glm::vec3(dx, dy, 0));
            ++total;
            changed +=
                glm::any(glm::greaterThan(glm::abs(idle.at(p) - working.at(p)), glm::ivec3(30)));
        }
    }
    EXPECT_GT(changed, total / 20) << changed << " of " << total;
    // Far from any machine nothing changes.
    EXPECT_EQ(idle.at(Pixel({0, 0, -10})), working.at(Pixel({0, 0, -10})));
}

TEST_F(FloorRenderTest, TheFullyUnlockedFloorFitsTheDrawBudget) {
    StandaloneFloor& floor = Start("floor-full.json");
    floor.SetRubberFeed(StandaloneFloor::RubberFeed::EveryFreeMachine);
    floor.Run(20.0);
    engine::NullRenderDevice null;
    engine::SceneRenderer::RenderFrame(null, floor_test::kFrameW, floor_test::kFrameH,
                                       {0, 0, 0, 1});
    EXPECT_LE(null.stats().drawCalls, 40);
    EXPECT_GT(null.stats().triangles, 1000);
}

}  // namespace
