// Taps on the floor: the Click under the tap gets it unless the tap begins over the UI; the
// truck restarts when tapped; a tappable object without a collider says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScriptedInput.h"
#include "game/camera/CameraClickEvent.h"
#include "game/camera/Click.h"
#include "game/data/Const.h"
#include "game/floor/BaseArea.h"
#include "game/floor/BaseWorld.h"
#include "game/floor/Truck.h"
#include "game/panels/MachinePanel.h"
#include "tests/game/panels/FloorPanelFixture.h"

namespace {

// Counts the taps it gets.
class CountingClick : public Click {
public:
    int taps = 0;
    void ColliderCB(engine::Transform&) override { ++taps; }
};

// Plays scripted taps on the game floor with its panels. Counting boxes placed in the camera's
// line of sight show whether a tap got past the UI.
class PickingTest : public panel_test::FloorPanelFixture {
protected:
    engine::Camera& RigCamera() {
        auto* picker = engine::World::Get().FindObjectOfType<CameraClickEvent>();
        EXPECT_NE(picker, nullptr) << "the scene's rig has no CameraClickEvent";
        return *picker->GetComponent<engine::Camera>();
    }
    // A tappable box in front of everything else the rig's camera sees at the screen point.
    CountingClick* ClickAt(const glm::vec2& screen) {
        // The ray comes from the camera's present view, so a box placed while the camera is still
        // moving would not stay under the screen point.
        const engine::ScreenRay ray = RigCamera().ScreenPointToRay(screen);
        auto* o = engine::SceneObject::Create("Target");
        // The box is 3 wide and centred 4 along the ray, so even a corner, about 2.6 from the
        // centre, stays clear of the ray's origin.
        o->transform().SetPosition(ray.origin + glm::normalize(ray.direction) * 4.0f);
        // The collider goes on before the Click, which logs an error when it is added to an object
        // without one.
        o->AddComponent<engine::BoxCollider>()->size = glm::vec3(3.0f);
        return o->AddComponent<CountingClick>();
    }
    // There is no screen line in the script, so the point is used as it is, without scaling.
    static std::string TapScreen(const glm::vec2& p) {
        return "0.1 tap-screen " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
    }
};

TEST_F(PickingTest, ATapOrDragOverThePanelStaysInTheUiAndATapBesideItReachesTheFloor) {
    const glm::vec3 machine = floor->world().Areas[0]->transform().position();
    // The tap on the first area's machine opens the panel that the rest of the test presses on.
    Play("0.1 tap-floor " + std::to_string(machine.x) + " " + std::to_string(machine.z) + "\n");
    ASSERT_NE(ui->Get<MachinePanel>(), nullptr);
    floor->Run(1.0);  // the camera's turn to the area ends
    engine::SceneObject* sheet = ui->GetUIRoot()->Find("MachinePanel/Root");
    ASSERT_NE(sheet, nullptr);
    const glm::vec2 overPanel = sheet->GetComponent<engine::RectTransform>()->ScreenCenter();
    // Same x as the panel's centre, with y moved clear of the panel.
    const glm::vec2 abovePanel{overPanel.x, 60.0f};
    CountingClick* under = ClickAt(overPanel);
    CountingClick* beside = ClickAt(abovePanel);
    floor->Step();

    Play(TapScreen(overPanel));
    EXPECT_EQ(under->taps, 0) << "the panel caught the press";
    // Nor does a drag that begins on the panel move the camera.
    const glm::vec3 rig = RigCamera().transform().position();
    Play("0.1 drag " + std::to_string(overPanel.x) + " " + std::to_string(overPanel.y) + " " +
         std::to_string(overPanel.x + 120) + " " + std::to_string(overPanel.y - 150) + " 0.3\n");
    // Compared exactly: a drag held by the UI must not shift the camera at all.
    EXPECT_EQ(RigCamera().transform().position(), rig);
    Play(TapScreen(abovePanel));
    // This box was made the same way as the covered one, so its hit shows that the zero for the
    // other comes from the panel and not from a box that cannot be tapped.
    EXPECT_EQ(beside->taps, 1);
    EXPECT_EQ(under->taps, 0);
}

TEST_F(PickingTest, ATapOnTheTruckRestartsIt) {
    Truck* truck = floor->world().chain.truck;
    ASSERT_NE(truck, nullptr);
    // Zeroed first, so that the full work time checked below can only come from a restart.
    truck->WorkTime = 0;
    const glm::vec3 at = truck->transform().position();
    Play("0.1 tap-floor " + std::to_string(at.x) + " " + std::to_string(at.z) + "\n");
    EXPECT_EQ(truck->WorkTime, Const::TruckWorkTime);
}

TEST_F(PickingTest, AClickGoesOnTheTapLayerAndWithoutAColliderSaysSo) {
    std::vector<std::string> errors;
    // Capture starts before the objects exist because the error is logged while the component is
    // being added; no frame runs in this test.
    engine::Log::SetCapture([&](bool error, const std::string& line) {
        if (error) errors.push_back(line);
    });
    auto* bare = engine::SceneObject::Create("Bare");
    bare->AddComponent<CountingClick>();
    auto* boxed = engine::SceneObject::Create("Boxed");
    boxed->AddComponent<engine::BoxCollider>();
    boxed->AddComponent<CountingClick>();
    // The capture refers to the local errors vector, so it is removed before the assertion below,
    // which can leave the test early.
    engine::Log::SetCapture({});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Bare"), std::string::npos) << errors[0];
    // The test never sets a layer, so adding the Click must have done it.
    EXPECT_EQ(boxed->layer, engine::Layers::NameToLayer("Raycast"));
}

}  // namespace
