// Floating pay-outs over the floor with the HUD open: the amount comes after its coin sign,
// and a pay-out whose float would pass under a HUD button is not shown (its coins are paid by
// the caller all the same).
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/panels/MainPanelCom.h"
#include "game/panels/SpeedUpButton.h"
#include "game/panels/VFX.h"
#include "tests/game/panels/HudFixture.h"

namespace {

class MoneyEffectTest : public hud_test::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // The floor camera: high over the floor, looking down and forward as the game's does.
        engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
        eye->tag = "MainCamera";
        camera = eye->AddComponent<engine::Camera>();
        eye->transform().localPosition = {0, 20, -14};
        eye->transform().localRotation = glm::quat(glm::radians(glm::vec3(55, 0, 0)));
        hud = OpenHud();
    }

    // The floor point (y = 0) that the camera shows at the screen pixel `screen`.
    glm::vec3 FloorAt(const glm::vec2& screen) const {
        const engine::ScreenRay ray = camera->ScreenPointToRay(screen);
        return ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
    }
    static int Shown() { return VFX::pool ? VFX::pool->CountSpawned("MoneyEffect") : 0; }

    engine::Camera* camera = nullptr;
    MainPanel* hud = nullptr;
};

TEST_F(MoneyEffectTest, APayOutShowsItsAmountAfterItsCoinAndEveryGlyphIsDrawn) {
    VFX::inst()->ShowMoneyEffect("352.63K", FloorAt({225, 420}));
    ASSERT_EQ(Shown(), 1);
    engine::TextMesh* shown = nullptr;
    for (engine::TextMesh* text : engine::TextMesh::Enabled()) {
        if (text->text().ends_with("352.63K")) shown = text;
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), "\u25C9 352.63K") << "the coin sign, then the amount";
    // The coin sign has a glyph in the floor texts' fonts: it is drawn, not left out.
    const std::size_t glyphs = shown->LayoutAt(32).glyphs.size();
    EXPECT_EQ(glyphs, std::string("o352.63K").size());
}

TEST_F(MoneyEffectTest, APayOutThatWouldRiseUnderAHudButtonIsNotShown) {
    const glm::vec2 speedUp = Point(*hud->m_panel->SpeedUpBtn);
    const glm::vec2 orders = Point(*hud->m_panel->OrderBtn);
    // From just below each button, the float would cross it.
    VFX::inst()->ShowMoneyEffect("5", FloorAt(speedUp + glm::vec2(0, 60)));
    VFX::inst()->ShowMoneyEffect("5", FloorAt(orders + glm::vec2(0, 40)));
    EXPECT_EQ(Shown(), 0);
    // Without a HUD every pay-out shows.
    ui.Close<MainPanel>(true, false);
    Frames(1);
    VFX::inst()->ShowMoneyEffect("5", FloorAt(speedUp + glm::vec2(0, 60)));
    EXPECT_EQ(Shown(), 1);
}

}  // namespace
