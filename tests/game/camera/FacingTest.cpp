// Objects that turn to face where they go: LookatFrontCom after any move (but not after being
// put somewhere new by OnEnable), FaceToForwardCom after a move from anywhere but the origin.
// Both turn in the horizontal plane only and keep their heading while they stand or only rise.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/camera/FaceToForwardCom.h"
#include "game/camera/LookatFrontCom.h"

namespace {

// Heading in degrees about the vertical axis, 0 along +z, 90 along +x.
float Heading(const engine::Transform& t) {
    const glm::vec3 f = t.forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

struct Step {
    glm::vec3 to;
    float heading;  // expected after the frame that moved there
};

class FacingTest : public ::testing::Test {
protected:
    void SetUp() override { engine::World::Reset(); }
    void TearDown() override { engine::World::Reset(); }
    template <class Facing>
    engine::SceneObject* Mover(glm::vec3 start) {
        auto* o = engine::SceneObject::Create("mover");
        o->transform().SetPosition(start);
        o->AddComponent<Facing>();
        engine::Engine::Tick(0.02f);
        return o;
    }
    static void Walk(engine::SceneObject* o, std::initializer_list<Step> steps) {
        for (const Step& s : steps) {
            o->transform().SetPosition(s.to);
            engine::Engine::Tick(0.02f);
            EXPECT_NEAR(Heading(o->transform()), s.heading, 0.01f)
                << "at " << s.to.x << "," << s.to.y << "," << s.to.z;
            EXPECT_NEAR(o->transform().forward().y, 0.0f, 1e-5f) << "turned in the plane only";
        }
    }
};

}  // namespace

TEST_F(FacingTest, LookatFrontFacesEachMoveAndKeepsItsHeadingWhenStillOrRising) {
    engine::SceneObject* o = Mover<LookatFrontCom>({2, 0, 2});
    EXPECT_NEAR(Heading(o->transform()), 0.0f, 0.01f) << "no move yet";
    Walk(o, {{{3, 0, 2}, 90.0f},
             {{3, 0, 1}, 180.0f},
             {{3, 0, 1}, 180.0f},     // standing
             {{3, 2, 1}, 180.0f},     // rising only
             {{2, 0.5f, 2}, -45.0f},  // a slope: the climb does not tilt it
             {{2, 0, 4}, 0.0f}});
}

TEST_F(FacingTest, LookatFrontDoesNotTreatARespawnAsAMove) {
    engine::SceneObject* o = Mover<LookatFrontCom>({0, 0, 5});
    o->SetActive(false);
    o->transform().SetPosition({10, 0, 5});  // back from a pool, elsewhere
    o->SetActive(true);
    engine::Engine::Tick(0.02f);
    EXPECT_NEAR(Heading(o->transform()), 0.0f, 0.01f);
}

TEST_F(FacingTest, FaceToForwardWaitsForAMoveThatDoesNotStartAtTheOrigin) {
    engine::SceneObject* o = Mover<FaceToForwardCom>({0, 0, 0});
    Walk(o, {{{-1, 0, 0}, 0.0f},  // the remembered origin marks the first frame: no turn
             {{-1, 0, -3}, 180.0f},
             {{-1, 0, -3}, 180.0f},
             {{1, 0, -1}, 45.0f}});
}
