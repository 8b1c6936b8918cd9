// The grey button serves a plain button or, without one, a multi-click button: it shows the grey
// sprite while its button is off and the recorded one while on, and says "grey click" only when
// tapped while off.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Framework/UI/UIMultiClickButton.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/GreyButtonCom.h"

namespace {

struct Served {
    const char* name;
    // Adds the button to serve and returns the switch that turns it on or off.
    std::function<std::function<void(bool)>(engine::SceneObject*)> add;
};

class GreyButtonComTest : public ::testing::TestWithParam<Served> {
protected:
    void SetUp() override { engine::World::Reset(); }
    void TearDown() override { engine::World::Reset(); }
};

}  // namespace

TEST_P(GreyButtonComTest, TheSpriteFollowsTheButtonAndGreyClicksComeOnlyWhileItIsOff) {
    auto* o = engine::SceneObject::Create("Upgrade");
    auto* image = o->AddComponent<engine::Image>();
    image->SetSprite("btn_blue");
    const auto turn = GetParam().add(o);
    auto* grey = o->AddComponent<GreyButtonCom>();
    int greyClicks = 0;
    grey->onGreyClick.AddListener([&] { ++greyClicks; });
    engine::Engine::Tick(0.02f);
    EXPECT_EQ(image->spriteName(), "btn_blue");
    engine::PointerEventData e;
    grey->OnPointerClick(e);
    EXPECT_EQ(greyClicks, 0);

    turn(false);
    engine::Engine::Tick(0.02f);
    EXPECT_EQ(image->spriteName(), "grey_btn_bg");
    grey->OnPointerClick(e);
    EXPECT_EQ(greyClicks, 1);

    turn(true);
    engine::Engine::Tick(0.02f);
    EXPECT_EQ(image->spriteName(), "btn_blue");
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, GreyButtonComTest,
    ::testing::Values(Served{"Plain",
                             [](engine::SceneObject* o) -> std::function<void(bool)> {
                                 auto* b = o->AddComponent<engine::Button>();
                                 return [b](bool on) { b->SetInteractable(on); };
                             }},
                      Served{"MultiClick",
                             [](engine::SceneObject* o) -> std::function<void(bool)> {
                                 auto* b = o->AddComponent<Kestrel::UIMultiClickButton>();
                                 return [b](bool on) { b->SetActive(on); };
                             }}),
    [](const ::testing::TestParamInfo<Served>& p) { return std::string(p.param.name); });
