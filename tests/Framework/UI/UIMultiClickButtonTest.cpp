// The multi-click button: a tap clicks once; a held press clicks after the first delay and then
// at every interval of real time (a slowed or sped-up game does not change it), and no extra
// click comes with the release; leaving the button or switching it off stops the repeats.
#include <gtest/gtest.h>

#include "Framework/UI/UIMultiClickButton.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

class UIMultiClickButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Time::SetTimeScale(1.0f);
        button = engine::SceneObject::Create("Buy")->AddComponent<Kestrel::UIMultiClickButton>();
        button->onClick.AddListener([this] { ++clicks; });
        Seconds(0.02f);
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        engine::World::Reset();
    }
    // Real seconds in frames of 1/50 s.
    static void Seconds(float s) {
        for (int i = 0; i < int(s * 50.0f + 0.5f); ++i) engine::Engine::Tick(0.02f);
    }
    engine::PointerEventData e;
    Kestrel::UIMultiClickButton* button = nullptr;
    int clicks = 0;
};

}  // namespace

TEST_F(UIMultiClickButtonTest, HoldingRepeatsInRealTimeAndATapClicksOnce) {
    struct Case {
        float held;  // real seconds between press and release
        float timeScale;
        int clicks;
    };
    // First repeat at 0.5 s, then every 0.1 s: 0.5, 0.6, ..., 1.0 is six.
    for (const Case c : {Case{0.1f, 1.0f, 1}, Case{0.4f, 1.0f, 1}, Case{0.5f, 1.0f, 1},
                         Case{1.05f, 1.0f, 6}, Case{1.05f, 3.0f, 6}, Case{1.05f, 0.0f, 6}}) {
        clicks = 0;
        engine::Time::SetTimeScale(c.timeScale);
        button->OnPointerDown(e);
        Seconds(c.held);
        button->OnPointerUp(e);
        button->OnPointerClick(e);
        EXPECT_EQ(clicks, c.clicks) << "held " << c.held << " s at speed " << c.timeScale;
    }
}

TEST_F(UIMultiClickButtonTest, LeavingOrSwitchingOffStopsTheRepeatsAndAnInactiveButtonNeverClicks) {
    button->OnPointerDown(e);
    Seconds(0.75f);  // 0.5, 0.6 and 0.7
    button->OnPointerExit(e);
    Seconds(1.0f);
    EXPECT_EQ(clicks, 3);

    clicks = 0;
    button->OnPointerDown(e);
    Seconds(0.65f);  // 0.5 and 0.6
    button->SetActive(false);
    Seconds(1.0f);
    button->OnPointerUp(e);
    button->OnPointerClick(e);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(button->IsActive());
    EXPECT_FALSE(button->interactable()) << "an inactive button looks disabled";

    clicks = 0;
    button->OnPointerDown(e);
    Seconds(1.0f);
    button->OnPointerClick(e);
    EXPECT_EQ(clicks, 0);
}
