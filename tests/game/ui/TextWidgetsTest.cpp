// The typewriter text, localised widgets, tabs and the sliding switch.
#include <gtest/gtest.h>

#include "Framework/Core/Mgr.h"
#include "Framework/Localization/LocalizationManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/OutPutText.h"
#include "game/ui/TabColorAreaCom.h"
#include "game/ui/UILocalizationCom.h"
#include "game/ui/UIToggleCom.h"
#include "tests/Framework/FrameworkFixture.h"

namespace {

// Runs text and switch widgets over simulated frames and compares the text, colours and positions
// they end with. Object supplies a scene object of fixed size, and Reveal steps a typewriter text
// and collects what it showed. A derived fixture adds a small language table behind the global
// manager pointer for the localised widget. Widgets that take up their wiring when they start are
// given a frame before they are pressed or checked.
class TextWidgetsTest : public FrameworkFixture {
protected:
    engine::SceneObject* Object(const std::string& name) {
        engine::SceneObject* o = engine::SceneObject::Create(name);
        o->AddComponent<engine::RectTransform>()->sizeDelta = {400, 100};
        return o;
    }
    // The texts shown after each of `steps` reveal steps of 0.1 s.
    std::vector<std::string> Reveal(OutPutText& t, int steps) {
        std::vector<std::string> shown;
        for (int i = 0; i < steps; ++i) {
            // Just over 0.1 s of fixed steps, so each step reveals once.
            for (int k = 0; k < 6; ++k) Frames(1, 0.02f);
            // Repeats are dropped, so the list may be shorter than `steps`, and a text that has
            // finished adds nothing more.
            if (shown.empty() || shown.back() != t.text()) shown.push_back(t.text());
        }
        return shown;
    }
};

TEST_F(TextWidgetsTest, TypewriterShowsABoldSpanWholeWhenItReachesIt) {
    auto* t = Object("T")->AddComponent<OutPutText>();
    t->SetText("ab<b>cd</b>e");
    const auto shown = Reveal(*t, 5);
    // The first step still shows nothing and the second shows "a". The third takes "b" together
    // with the span behind it, so no half-open tag is ever shown, and the fourth adds "e".
    EXPECT_EQ(shown, (std::vector<std::string>{"", "a", "ab<b>cd</b>", "ab<b>cd</b>e"}));
    Frames(1);
    EXPECT_TRUE(t->isFinishTxtAnim);
    // The plain text leaves the tags out but keeps the letters inside them.
    EXPECT_EQ(t->PlainText(), "abcde");
}

TEST_F(TextWidgetsTest, TypewriterRevealsEachSpanWholeAndFinishesAtOnce) {
    auto* t = Object("T")->AddComponent<OutPutText>();
    t->SetText("<b>xy</b>-<color=#ff0000>z</color>");
    EXPECT_EQ(t->text(), "");
    EXPECT_FALSE(t->isFinishTxtAnim);
    const auto shown = Reveal(*t, 4);
    // With a span at the very start, the first step already shows it whole.
    EXPECT_EQ(shown.front(), "<b>xy</b>");
    EXPECT_EQ(shown.back(), "<b>xy</b>-<color=#ff0000>z</color>");
    t->SetText("new text");
    // The full text is there at once, while the finished flag is read only after one more frame.
    t->FinishTxt();
    EXPECT_EQ(t->text(), "new text");
    Frames(1);
    EXPECT_TRUE(t->isFinishTxtAnim);
}

class LocalisedWidgetTest : public TextWidgetsTest {
protected:
    void SetUp() override {
        TextWidgetsTest::SetUp();
        // "Lines" holds a backslash and an "n" as two characters, which the widget has to turn
        // into a real line break. "{0}" marks the place SetFormat fills.
        loc.languageDic = {{"Name", "Shoe"}, {"Lines", "one\\ntwo"}, {"Level", "Level {0}"}};
        Mgr::localizationMgr = &loc;
    }
    void TearDown() override {
        // The global pointer refers to a member of this fixture, so it must be cleared before the
        // fixture is destroyed.
        Mgr::localizationMgr = nullptr;
        TextWidgetsTest::TearDown();
    }
    Kestrel::LocalizationManager loc{nullptr, 1};
};

TEST_F(LocalisedWidgetTest, SetTxtInsertsTheKeyTextBeforeItsIndexOrAtTheEnd) {
    engine::SceneObject* o = Object("L");
    auto* text = o->AddComponent<engine::Text>();
    auto* l = o->AddComponent<UILocalizationCom>();
    // Index 1 puts the key's text before the second string: "[", "Shoe", "]".
    l->SetTxt({"[", "]"}, "Name", 1);
    EXPECT_EQ(text->text(), "[Shoe]");
    // Index 5 is past the two strings, so the key's text goes last.
    l->SetTxt({"[", "]"}, "Name", 5);
    EXPECT_EQ(text->text(), "[]Shoe");
    l->SetKey("Lines");  // keeps the strings and the index
    EXPECT_EQ(text->text(), "[]one\ntwo");
    // A negative index leaves the strings out and shows the key's text alone.
    l->keyIndex = -1;
    l->Open();
    EXPECT_EQ(text->text(), "one\ntwo");
    l->SetFormat(7, "Level");
    EXPECT_EQ(text->text(), "Level 7");
    // A language change shows the new table's text.
    l->SetKey("Name");
    loc.languageDic["Name"] = "Schuh";
    // The new table entry is checked only after this event, which tells the widget to look its key
    // up again.
    EvtDispatcher::Trigger(Events::ChangeLanguage);
    EXPECT_EQ(text->text(), "Schuh");
}

TEST_F(TextWidgetsTest, TabsColourTheChosenButtonAndShowItsTabOnly) {
    engine::SceneObject* root = Object("Tabs");
    auto* tabs = root->AddComponent<TabColorAreaCom>();
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject* b = engine::SceneObject::Create("B" + std::to_string(i), root);
        b->AddComponent<engine::RectTransform>();
        b->AddComponent<engine::Image>();
        // Buttons and tabs are paired by position, so each pass adds one to both lists.
        tabs->buttons.emplace_back(b->AddComponent<engine::Button>());
        tabs->tabs.emplace_back(engine::SceneObject::Create("Tab" + std::to_string(i), root));
    }
    Frames(1);
    // The last tab is pressed rather than the first, so the result cannot be mistaken for a
    // starting state.
    tabs->buttons[2]->Press();
    EXPECT_EQ(tabs->currentIndex, 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tabs->tabs[i]->activeSelf(), i == 2);
        EXPECT_EQ(tabs->buttons[i]->targetGraphic->color,
                  i == 2 ? tabs->selectColor : tabs->unSelectColor);
    }
}

TEST_F(TextWidgetsTest, TabsWithMismatchedListsBindNothing) {
    engine::SceneObject* root = Object("Tabs");
    auto* tabs = root->AddComponent<TabColorAreaCom>();
    engine::SceneObject* b = engine::SceneObject::Create("B", root);
    b->AddComponent<engine::Image>();
    // One button and no tab: the lists differ in length, so the widget logs an error and adds no
    // click listener.
    tabs->buttons.emplace_back(b->AddComponent<engine::Button>());
    // Must come before the frame, since the error is logged while it runs.
    CaptureErrors();
    Frames(1);
    // Stops the test here if nothing was logged, as the next line reads the first entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Tab buttons cannot match tab holders!"), std::string::npos);
    EXPECT_EQ(tabs->buttons[0]->onClick.listenerCount(), 0u);
}

TEST_F(TextWidgetsTest, SwitchSetAtOnceMovesTheKnobAndStillCallsBack) {
    engine::SceneObject* o = Object("Switch");
    auto* bg = o->AddComponent<engine::Image>();
    o->AddComponent<engine::Button>();
    engine::SceneObject* knob = engine::SceneObject::Create("Knob", o);
    auto* sw = o->AddComponent<UIToggleCom>();
    sw->button = knob;
    sw->bgImg = bg;
    std::vector<bool> heard;
    // The switch starts before the callback is set, so `heard` holds only the changes made below.
    Frames(1);
    sw->toggleCallback = [&](bool on) { heard.push_back(on); };
    sw->SetEnable(false, true);
    EXPECT_EQ(knob->transform().localPosition, sw->disableVec);
    EXPECT_EQ(bg->color, sw->disable);
    EXPECT_EQ(heard, std::vector<bool>{false});
    sw->Toggle();  // slides over 0.3 s
    // The callback comes with the call, not at the end of the slide: the knob has yet to arrive.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_NE(knob->transform().localPosition, sw->enableVec);
    // Twenty frames of 0.02 s make 0.4 s, enough for the slide of 0.3 s.
    Frames(20, 0.02f);
    EXPECT_EQ(knob->transform().localPosition, sw->enableVec);
}

}  // namespace
