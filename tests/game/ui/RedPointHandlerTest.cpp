// Badges along the path tree, their widgets and their survival across a restart.
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/ui/RedPointCom.h"
#include "game/ui/RedPointHandler.h"
#include "game/ui/RedPointTestCom.h"
#include "tests/Framework/Save/SaveStoreFixture.h"

namespace {

// Lights and clears badges on slash-separated paths and checks what reaches the receivers
// registered there, first with a bare recorder and then with the real widgets. A badge set on a
// path also lights the paths above it, and a receiver that registers later is given the saved
// state. The handler is static and its badges live in the save store, so the fixture resets it
// around each test while the store is in place, and a reset inside a test plays the part of a
// restart.
struct Marker : IRedPointNodeReciever {
    eRedPointType shown = eRedPointType::None;
    int calls = 0;
    void SetRed(eRedPointType type) override {
        shown = type;
        ++calls;
    }
};

class RedPointHandlerTest : public SaveStoreFixture {
protected:
    void SetUp() override {
        SaveStoreFixture::SetUp();
        // Comes after the store's own set-up, because the handler takes its badges from the saved
        // record.
        RedPointHandler::Reset();
    }
    void TearDown() override {
        // The reverse order of SetUp: the handler lets go of its state before the store is taken
        // down.
        RedPointHandler::Reset();
        SaveStoreFixture::TearDown();
    }
    static bool Lit(const char* path) { return RedPointHandler::IsNodeRed(path); }
};

}  // namespace

TEST_F(RedPointHandlerTest, ALeafLightsItsAncestorsAndClearingKeepsWhatIsLitBySelf) {
    Marker leaf;
    RedPointHandler::Regist(eRedPointPath::Equip_Normal_ID, &leaf);
    // Registering a leaf creates no node for its ancestors; the trigger below lights them all the
    // same.
    EXPECT_FALSE(RedPointHandler::HasNode(eRedPointPath::Equip));

    RedPointHandler::TriggerRed(eRedPointPath::Equip_Normal_ID, eRedPointType::Red);
    EXPECT_EQ(leaf.shown, eRedPointType::Red);
    EXPECT_TRUE(Lit("Equip/Normal"));
    EXPECT_TRUE(Lit("Equip"));

    // "Equip/Normal" is now lit twice over, by its child and by itself, so clearing the child
    // alone must not put it out.
    RedPointHandler::TriggerRed(eRedPointPath::Equip_Normal, eRedPointType::Red);
    RedPointHandler::TriggerRed(eRedPointPath::Equip_Normal_ID, eRedPointType::None);
    EXPECT_EQ(leaf.shown, eRedPointType::None);
    EXPECT_TRUE(Lit("Equip/Normal"));  // lit by itself
    EXPECT_TRUE(Lit("Equip"));

    // With its own badge gone and no lit child left, the path goes dark, and so does "Equip" above
    // it.
    RedPointHandler::TriggerRed(eRedPointPath::Equip_Normal, eRedPointType::None);
    EXPECT_FALSE(Lit("Equip/Normal"));
    EXPECT_FALSE(Lit("Equip"));

    // A sibling that is still lit keeps the shared parent lit.
    Marker a, b;
    RedPointHandler::Regist("Equip/Normal/A", &a);
    RedPointHandler::Regist("Equip/Normal/B", &b);
    // The siblings carry different types, and either one is enough to light the parent.
    RedPointHandler::TriggerRed("Equip/Normal/A", eRedPointType::New);
    RedPointHandler::TriggerRed("Equip/Normal/B", eRedPointType::Red);
    RedPointHandler::TriggerRed("Equip/Normal/A", eRedPointType::None);
    EXPECT_TRUE(Lit("Equip/Normal"));
    RedPointHandler::TriggerRed("Equip/Normal/B", eRedPointType::None);
    EXPECT_FALSE(Lit("Equip"));
}

TEST_F(RedPointHandlerTest, BadgesSurviveARestartAndReplayWhenAWidgetRegisters) {
    // No widget is registered yet, so these badges exist only in the handler and its record. Of
    // the three calls only the "New" on "Shop/Coin" is left standing.
    RedPointHandler::TriggerRed("Shop/Gem", eRedPointType::Red);
    RedPointHandler::TriggerRed("Shop/Coin", eRedPointType::New);
    RedPointHandler::TriggerRed("Shop/Gem", eRedPointType::None);

    RedPointHandler::Reset();  // a new run reads the record afresh
    Marker gem, coin, shop;
    RedPointHandler::Regist("Shop/Gem", &gem);
    RedPointHandler::Regist("Shop/Coin", &coin);
    RedPointHandler::Regist("Shop", &shop);
    EXPECT_EQ(gem.shown, eRedPointType::None);
    EXPECT_EQ(coin.shown, eRedPointType::New);
    // "Shop" was never triggered itself; it takes New from "Shop/Coin", the one child still lit.
    EXPECT_EQ(shop.shown, eRedPointType::New);
    EXPECT_EQ(RedPointHandler::GetParentPath(&coin), "Shop");
    EXPECT_EQ(RedPointHandler::GetPath(&coin), "Shop/Coin");

    // A destroyed widget's node goes; nothing of the saved list is lost with it.
    RedPointHandler::UnRegister("Shop/Coin");
    EXPECT_FALSE(RedPointHandler::HasNode("Shop/Coin"));
    // A second receiver, untouched by earlier calls, so the New it shows can only come from the
    // replay at registration.
    Marker again;
    RedPointHandler::Regist("Shop/Coin", &again);
    EXPECT_EQ(again.shown, eRedPointType::New);
}

TEST_F(RedPointHandlerTest, LookupsOfUnknownWidgetsAndEmptyPathsLogAndAnswerEmpty) {
    Marker stranger;
    EXPECT_EQ(RedPointHandler::GetPath(&stranger), "");
    EXPECT_EQ(RedPointHandler::GetParentPath(&stranger), "");
    EXPECT_FALSE(RedPointHandler::IsNodeRed(""));
    EXPECT_EQ(RedPointHandler::GetNode(""), nullptr);
    // Four lookups leave three messages, so at least one of them answers without logging. The
    // whole list is compared, order included.
    EXPECT_EQ(errors_, (std::vector<std::string>{"Not right path!", "No right path!",
                                                 "Cant find node at path:"}));
}

TEST_F(RedPointHandlerTest, TheWidgetShowsOneMarkerAndRegistersWhenItStarts) {
    RedPointHandler::TriggerRed("Hud/Tasks", eRedPointType::New);
    auto* host = engine::SceneObject::Create("badge");
    auto* red = engine::SceneObject::Create("red");
    auto* fresh = engine::SceneObject::Create("new");
    auto* badge = host->AddComponent<RedPointCom>();
    badge->path = "Hud/Tasks";
    badge->redPointGo = red;
    badge->newPointGo = fresh;
    // Called by hand before the widget has started, this hides both markers, so a marker seen
    // after the tick was switched on by the replay.
    badge->SetRed(eRedPointType::None);
    EXPECT_FALSE(red->activeSelf());
    EXPECT_FALSE(fresh->activeSelf());
    engine::Engine::Tick(0.02f);  // Start registers and replays the saved badge
    EXPECT_EQ(badge->currentType, eRedPointType::New);
    EXPECT_FALSE(red->activeSelf());
    EXPECT_TRUE(fresh->activeSelf());
    EXPECT_EQ(badge->parent, "Hud");
    // The markers exclude each other: going from New to Red turns one off as it turns the other
    // on.
    RedPointHandler::TriggerRed("Hud/Tasks", eRedPointType::Red);
    EXPECT_TRUE(red->activeSelf());
    EXPECT_FALSE(fresh->activeSelf());
    engine::Destroy(host);
    // The node is looked up only after a tick, so the removal need not happen inside Destroy
    // itself.
    engine::Engine::Tick(0.02f);
    EXPECT_FALSE(RedPointHandler::HasNode("Hud/Tasks"));
    // Runs in the test body, so the scene objects are gone before TearDown resets the handler.
    engine::World::Reset();
}

TEST_F(RedPointHandlerTest, TheTestWidgetTogglesItsBadgeOnEachClick) {
    auto* host = engine::SceneObject::Create("toggle");
    auto* button = host->AddComponent<engine::Button>();
    auto* badge = host->AddComponent<RedPointTestCom>();
    badge->path = "Debug/Toggle";
    // The widget needs this frame to start before the first press.
    engine::Engine::Tick(0.02f);
    button->Press();
    EXPECT_EQ(badge->currentType, eRedPointType::Red);
    EXPECT_TRUE(RedPointHandler::IsNodeRed("Debug"));
    // The second press clears the badge, and the parent, lit only through it, goes dark too.
    button->Press();
    EXPECT_EQ(badge->currentType, eRedPointType::None);
    EXPECT_FALSE(RedPointHandler::IsNodeRed("Debug"));
    engine::World::Reset();
}
