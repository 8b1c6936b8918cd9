// The panel manager: sorting layers handed out once, the same panel on a second Add, exact-type
// Get, system panels hidden by a plain close, layers and corner offsets of placed templates.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Framework/Asset/AssetManager.h"
#include "Framework/Core/SupportBehavior.h"
#include "Framework/FrameworkComponents.h"
#include "Framework/UI/TipPanel.h"
#include "Framework/UI/UIConfig.h"
#include "Framework/UI/UIManager.h"
#include "Framework/UI/UIMultiClickButton.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/core/Transform.h"
#include "engine/input/Pointer.h"
#include "engine/io/Paths.h"
#include "engine/physics/Layers.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCamera.h"
#include "tests/Framework/FrameworkFixture.h"

namespace {

using Kestrel::UIManager;
using Kestrel::UIObject;

// Panels of the test: each opens the test template of its name (lower-cased).
struct PanelA : UIObject {
    // Count the lifecycle calls, so that a second Add of an open panel can be shown to leave both
    // totals at one.
    int inits = 0, shows = 0;
    void Init() override { ++inits; }
    void Show() override { ++shows; }
};
struct PanelB : UIObject {};
struct PanelC : UIObject {};
struct PanelD : UIObject {};
// Derives from PanelA and not straight from UIObject, so a lookup that accepted base types would
// take it for a PanelA.
struct PanelASub : PanelA {};
struct SystemPanel : UIObject {
    int hides = 0, closes = 0;
    // The flag is set in the constructor, so it already holds when the manager first sees the
    // panel.
    SystemPanel() { isSystemUI = true; }
    void Hide() override { ++hides; }
    // Counts and then runs the base close, so a forced close still does its work. Hide only
    // counts, which lets a test tell from the two numbers which way a close went.
    void Close() override {
        ++closes;
        UIObject::Close();
    }
};

class UIManagerTest : public FrameworkFixture {
protected:
    // The order matters: the folder, the content types and the components have to be in place, and
    // the root template written, before ui.Init() runs. The manager itself is a member and exists
    // earlier, but does not start until then.
    void SetUp() override {
        FrameworkFixture::SetUp();
        engine::Paths::SetAssetsDir(dir);
        engine::RegisterEngineContentTypes();
        Kestrel::RegisterFrameworkComponents();
        // At this width one UI unit is 450 / 720 = 0.625 px, the factor the corner and press
        // positions below rest on.
        engine::Screen::Set(450, 800);
        WriteTemplate("ui", R"({"name": "UI", "layer": "UI", "components": [
            {"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler"},
            {"type": "GraphicRaycaster"}],
          "children": [{"name": "UICamera", "components": [{"type": "UiCamera"}]},
                       {"name": "UIRoot", "layer": "UI",
                        "components": [{"type": "RectTransform", "stretch": true}]}]})");
        // The file name is the panel's class name in lower case. All six share one body: four
        // different insets, so a swapped edge would show, one child without a layer and one that
        // names its own.
        for (const char* name :
             {"panela", "panelb", "panelc", "paneld", "panelasub", "systempanel"}) {
            WriteTemplate(name, R"({"name": "x", "components": [
                {"type": "RectTransform", "stretch": true, "insetMin": [10, 20], "insetMax": [30, 40]}],
              "children": [{"name": "Plain"}, {"name": "OnGame", "layer": "Game"}]})");
        }
        ui.Init();
        Mgr::uiMgr = &ui;
    }
    // The global pointer is cleared first, because the manager it points to is a member that dies
    // with the fixture. The base fixture goes last, the reverse of SetUp.
    void TearDown() override {
        Mgr::uiMgr = nullptr;
        engine::EventSystem::Reset();
        engine::Paths::Reset();
        std::filesystem::remove_all(dir);
        FrameworkFixture::TearDown();
    }
    // The folder is made first because an ofstream does not create one. The stream is a temporary
    // and closes at the end of the statement, so the file is complete before anything loads it.
    void WriteTemplate(const std::string& name, const std::string& json) {
        std::filesystem::create_directories(dir / "UI");
        std::ofstream(dir / "UI" / (name + ".json")) << json;
    }
    std::vector<int> Layers() {
        std::vector<int> out;
        for (UIObject* p : ui.OpenPanels()) out.push_back(p->GetCurrentSortLayer());
        return out;
    }

    // The process id keeps test processes that run side by side out of each other's folder; tests
    // within one process reuse the name, since TearDown removes the folder.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("uimgr-" + std::to_string(::getpid()));
    // Declared before the manager, which holds its address: members are built in this order and
    // destroyed in reverse.
    Kestrel::AssetManager assets{nullptr};
    UIManager ui{&assets, nullptr, Kestrel::eUIType::CanvasUI, Kestrel::eUIMatchType::Dock};
};

TEST_F(UIManagerTest, SortingLayersAreHandedOutOnceAndNeverReused) {
    ui.Add<PanelA>();
    auto* b = ui.Add<PanelB>();
    ui.Add<PanelC>();
    // Each new panel takes a layer two above the last one handed out.
    EXPECT_EQ(Layers(), (std::vector<int>{2, 4, 6}));
    // The panel template has no Canvas, so this one was added while the panel was placed, and it
    // carries the layer.
    EXPECT_EQ(b->m_go->GetComponent<engine::Canvas>()->sortingOrder, 4);
    EXPECT_TRUE(b->m_go->GetComponent<engine::Canvas>()->overrideSorting);
    ui.Close<PanelB>();
    EXPECT_EQ(ui.Get<PanelB>(), nullptr);
    ui.Add<PanelD>();
    // D gets 6 + 2 = 8 although B gave up 4. Handing out 4 again would sort the newest panel below
    // C.
    EXPECT_EQ(Layers(), (std::vector<int>{2, 6, 8}));
}

TEST_F(UIManagerTest, AddingAnOpenPanelShowsTheSameOneWithoutANewObjectOrLayer) {
    auto* a = ui.Add<PanelA>();
    Frames(1);
    // Taken a frame after the first Add, so a difference later can only come from the second one.
    const std::size_t children = ui.GetUIRoot()->childCount();
    EXPECT_EQ(ui.Add<PanelA>(), a);
    EXPECT_EQ(a->inits, 1);
    EXPECT_EQ(a->shows, 1);
    EXPECT_EQ(ui.GetUIRoot()->childCount(), children);
    // A second hand-out would have moved this to 4.
    EXPECT_EQ(ui.currentUILayer, 2);
    // The object is named after the class; the template calls it "x".
    EXPECT_EQ(a->m_go->name(), "PanelA");
    EXPECT_EQ(ui.Get(a->m_go.get()), a);
}

TEST_F(UIManagerTest, GetMatchesTheExactTypeOnly) {
    auto* sub = ui.Add<PanelASub>();
    // A lookup by dynamic_cast would return the derived panel here.
    EXPECT_EQ(ui.Get<PanelA>(), nullptr);
    EXPECT_EQ(ui.Get<PanelASub>(), sub);
    ui.Close<PanelA>();  // closes nothing: no PanelA is open
    EXPECT_EQ(ui.Get<PanelASub>(), sub);
}

TEST_F(UIManagerTest, SystemPanelIsHiddenByAPlainCloseAndDestroyedByAForcedOne) {
    auto* sys = ui.Add<SystemPanel>();
    ui.Add<PanelA>();
    // ClearAll closes PanelA for good but only hides the system panel, which stays in the open
    // list.
    ui.ClearAll();
    ASSERT_EQ(ui.OpenPanels().size(), 1u);
    EXPECT_EQ(ui.OpenPanels().front(), sys);
    EXPECT_EQ(sys->hides, 1);
    // The second flag decides for a system panel: false hides it again without reaching Close,
    // true really closes it.
    ui.Close<SystemPanel>(true, false);
    EXPECT_EQ(ui.Get<SystemPanel>(), sys);
    EXPECT_EQ(sys->hides, 2);
    EXPECT_EQ(sys->closes, 0);
    // Copied before the forced close, after which sys is no longer used. The reference turns false
    // once the object is destroyed, which is checked after a frame.
    engine::Ref<engine::SceneObject> go = sys->m_go;
    ui.Close<SystemPanel>(true, true);
    EXPECT_EQ(ui.Get<SystemPanel>(), nullptr);
    Frames(1);
    EXPECT_FALSE(go);
}

TEST_F(UIManagerTest, OnlyDefaultLayerObjectsMoveAndStretchedOffsetsAreKept) {
    auto* a = ui.Add<PanelA>();
    engine::SceneObject* go = a->m_go.get();
    const int uiLayer = engine::Layers::NameToLayer("UI");
    // The panel object and Plain name no layer in the template and are moved to UI; OnGame names
    // one and keeps it.
    EXPECT_EQ(go->layer, uiLayer);
    EXPECT_EQ(go->Find("Plain")->layer, uiLayer);
    EXPECT_EQ(go->Find("OnGame")->layer, engine::Layers::NameToLayer("Game"));
    auto* r = go->GetComponent<engine::RectTransform>();
    EXPECT_EQ(r->offsetMin(), glm::vec2(10, 20));
    // Offsets are measured from the upper right corner, so an inset of 30 and 40 inwards comes out
    // negative.
    EXPECT_EQ(r->offsetMax(), glm::vec2(-30, -40));
    EXPECT_EQ(go->parent(), ui.GetUIRoot());
    // 450 px wide at 720 units: the panel covers the root minus its margins.
    const auto corners = r->WorldCorners();
    // The left edge is at 10 * 0.625 = 6.25 px and the right one at 450 - 18.75 = 431.25 px.
    EXPECT_NEAR(corners[0].x, 10 * 450.0f / 720.0f, 0.01f);
    EXPECT_NEAR(corners[2].x, 450 - 30 * 450.0f / 720.0f, 0.01f);
}

TEST_F(UIManagerTest, TipPanelBackgroundClosesItThroughItsCloseCallback) {
    WriteTemplate("tippanel", R"({"name": "TipPanel", "components": [
        {"type": "RectTransform", "stretch": true}, {"type": "TipPanelCom"}],
      "children": [
        {"name": "CloseBackGround", "components": [{"type": "RectTransform", "stretch": true},
            {"type": "Image"}, {"type": "Button"}, {"type": "CloseBackGround"}]},
        {"name": "Root", "components": [{"type": "RectTransform", "size": [400, 200]},
            {"type": "Image"}, {"type": "BlockInput"}],
         "children": [{"name": "Info", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})");
    auto* tip = ui.Add<Kestrel::TipPanel>();
    tip->SetInfo("hello");
    EXPECT_EQ(tip->m_panel->Info->text(), "hello");
    Frames(1);
    // A press on the box is swallowed; one on the background closes the panel.
    engine::Pointer::Feed({1, engine::PointerPhase::Down, {225, 400}, true});
    engine::Pointer::Feed({1, engine::PointerPhase::Up, {225, 400}, true});
    Frames(1);
    EXPECT_NE(ui.Get<Kestrel::TipPanel>(), nullptr);
    // The box is 400 units, or 250 px, wide, so the press at the middle of the screen met it,
    // while this corner shows only the background.
    engine::Pointer::Feed({1, engine::PointerPhase::Down, {20, 20}, true});
    engine::Pointer::Feed({1, engine::PointerPhase::Up, {20, 20}, true});
    Frames(1);
    EXPECT_EQ(ui.Get<Kestrel::TipPanel>(), nullptr);
}

}  // namespace

TEST_F(UIManagerTest, APanelClosingWithAnOutEffectStopsItsButtonsAtOnceAndGoesAfterTheEffect) {
    // This table is shared by the whole process, so the entry is erased at the end or PanelB would
    // close with an effect in other tests too. The checks in between are EXPECTs, so a failed one
    // still reaches the erase.
    auto& configs = Kestrel::UIConfig::m_uiConfigDict();
    configs.emplace(std::type_index(typeid(PanelB)),
                    Kestrel::UIConfigData({}, {Kestrel::eUIEffect::TweenScaleOut}, 0,
                                          std::type_index(typeid(PanelB))));
    auto* b = ui.Add<PanelB>();
    engine::SceneObject* plain = b->m_go->Find("Plain");
    // Both buttons sit on children of the panel, so the close has to look below the panel's own
    // object to stop them.
    auto* button = plain->AddComponent<engine::Button>();
    auto* repeating = b->m_go->Find("OnGame")->AddComponent<Kestrel::UIMultiClickButton>();
    SupportBehavior::inst();  // the timed-callback service that finishes the close
    Frames(1);
    ui.Close<PanelB>();
    EXPECT_FALSE(button->interactable());
    EXPECT_FALSE(repeating->IsActive()) << "a held multi-click button must not buy on";
    EXPECT_EQ(ui.Get<PanelB>(), b) << "still open while its effect plays";
    for (int i = 0; i < 20; ++i) Frames(1);  // 0.3 s of effect at the fixture's frames
    EXPECT_EQ(ui.Get<PanelB>(), nullptr);
    configs.erase(std::type_index(typeid(PanelB)));
}

TEST_F(UIManagerTest, ARootBuiltInCodeLaysPanelsOutAsTheTemplateRootDoes) {
    // Init is not called on this manager; the calls below build the root step by step on a bare
    // object.
    UIManager coded{&assets, nullptr, Kestrel::eUIType::LegacyUI, Kestrel::eUIMatchType::Dock};
    engine::SceneObject* r = engine::SceneObject::Create("CodedUI");
    coded.CreateCanvas(r);
    coded.CreateCanvasScaler(r);
    coded.CreateGraphicRay(r);
    engine::SceneObject* root = coded.CreateRoot(r);
    engine::SceneObject* events = coded.CreateEventSystem(r);
    UIManager::SetRectFullScreen(*root);

    EXPECT_EQ(coded.GetUIRoot(), root);
    EXPECT_EQ(events->name(), "EventSystem");
    // The test makes no camera itself: it comes from the calls above, already linked to the
    // canvas.
    engine::UiCamera* cam = coded.GetUICam();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->sceneObject().name(), "UICamera");
    EXPECT_EQ(cam->sceneObject().tag, "MainCamera");
    EXPECT_EQ(cam->transform().localPosition, glm::vec3(0, 0, -1000));
    // Game is included because a panel's child may stay on that layer, as OnGame does.
    EXPECT_EQ(cam->cullingMask, engine::Layers::GetMask({"UI", "Game"}));
    EXPECT_EQ(r->GetComponent<engine::Canvas>()->worldCamera.get(), cam);
    EXPECT_EQ(r->layer, engine::Layers::NameToLayer("UI"));

    // The same panel under each root covers the same part of the screen.
    auto panelUnder = [](engine::SceneObject* parent) {
        auto* p =
            engine::SceneObject::Create("Panel", parent)->AddComponent<engine::RectTransform>();
        p->Stretch({10, 20}, {30, 40});
        return p;
    };
    engine::Screen::Set(600, 900);  // not the reference aspect, so the scaler's match counts
    engine::RectTransform* fromTemplate = panelUnder(ui.GetUIRoot());
    engine::RectTransform* fromCode = panelUnder(root);
    Frames(1);
    const auto a = fromTemplate->WorldCorners();
    const auto b = fromCode->WorldCorners();
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(a[i].x, b[i].x, 0.01f) << "corner " << i;
        EXPECT_NEAR(a[i].y, b[i].y, 0.01f) << "corner " << i;
    }
}
