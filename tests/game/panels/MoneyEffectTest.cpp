// Floating pay-outs over the floor with the HUD open: the amount comes with its coin beside it,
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

TEST_F(MoneyEffectTest, APayOutShowsItsAmountWithItsCoinJustLeftOfIt) {
    // Screen pixels from the amount's centre to its coin's, for a short and a long amount.
    auto coinOffset = [&](const std::string& amount, const glm::vec2& at) {
        const int before = Shown();
        VFX::inst()->ShowMoneyEffect(amount, FloorAt(at));
        EXPECT_EQ(Shown(), before + 1);
        engine::SceneObject* num = nullptr;
        for (engine::TextMesh* text : engine::TextMesh::Enabled()) {
            if (text->text() == amount) num = &text->sceneObject();
        }
        EXPECT_NE(num, nullptr) << amount;
        engine::SceneObject* coin = num ? num->Find("Coin") : nullptr;
        EXPECT_TRUE(coin && coin->activeInHierarchy()) << amount;
        if (!coin) return glm::vec2(0);
        const glm::vec3 text = camera->WorldToScreenPoint(num->transform().position());
        const glm::vec3 disc = camera->WorldToScreenPoint(coin->transform().position());
        return glm::vec2(disc - text);
    };
    const glm::vec2 longer = coinOffset("352.63K", {225, 420});
    const glm::vec2 shorter = coinOffset("5", {225, 300});
    EXPECT_LT(shorter.x, -5) << "the coin stands left of the amount";
    EXPECT_NEAR(shorter.y, 0, 2) << "on the same line";
    EXPECT_NEAR(longer.y, 0, 2);
    EXPECT_LT(longer.x, shorter.x - 20) << "a longer amount puts its coin further out";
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
