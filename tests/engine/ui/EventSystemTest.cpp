// Pointer events on the UI: the topmost catching graphic wins, sorting orders and masks decide
// what is on top, drags cancel clicks, and presses that begin on the UI never reach the tap
// gesture or the touch camera.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/input/TapGesture.h"
#include "engine/input/TouchCameraController.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace uitest;

namespace {

// Screen point (origin top left) of a canvas position relative to the centre, at 450 x 800.
glm::vec2 At(float x, float y) {
    // The canvas is 720 units wide and the screen 450 pixels, so one unit is 0.625 pixels. Canvas
    // y points up and screen y down, hence the minus sign: At(0, -500) is pixel (225, 712.5).
    const float s = 450.0f / 720.0f;
    return {225.0f + x * s, 400.0f - y * s};
}

TEST_F(UiTest, TopmostGraphicWinsTheTap) {
    Image* back = Img("Back", {0, 0}, {300, 300});
    auto* backButton = back->sceneObject().AddComponent<Button>();
    // The front image spans x from 0 to 100 and the back one from -150 to 150, so a tap at x = 50
    // meets both and one at -100 only the back.
    Image* front = Img("Front", {50, 0}, {100, 100});
    auto* frontButton = front->sceneObject().AddComponent<Button>();
    int backClicks = 0, frontClicks = 0;
    backButton->onClick.AddListener([&] { ++backClicks; });
    frontButton->onClick.AddListener([&] { ++frontClicks; });

    Tap(At(50, 0));
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);
    Tap(At(-100, 0));
    EXPECT_EQ(backClicks, 1);
    // The front image stops catching touches: the one below takes the tap.
    front->raycastTarget = false;
    Tap(At(50, 0));
    EXPECT_EQ(backClicks, 2);
    EXPECT_EQ(frontClicks, 1);

    const auto hits = EventSystem::Get().RaycastAll(At(50, 0));
    ASSERT_EQ(hits.size(), 1u);
    front->raycastTarget = true;
    // RaycastAll lists hits from the top down, so its first entry is the graphic that would
    // receive the tap.
    EXPECT_EQ(EventSystem::Get().RaycastAll(At(50, 0)).front().graphic, front);
    EXPECT_EQ(EventSystem::Get().RaycastAll(At(50, 0)).size(), 2u);
}

TEST_F(UiTest, HigherSortingOrderIsOnTopWhateverTheHierarchy) {
    // Panel A is later in the hierarchy, but panel B's canvas sorts above it.
    Image* b = Img("B", {0, 0}, {200, 200});
    auto* bCanvas = b->sceneObject().AddComponent<Canvas>();
    bCanvas->overrideSorting = true;
    bCanvas->sortingOrder = 4;
    Image* a = Img("A", {0, 0}, {200, 200});
    auto* aCanvas = a->sceneObject().AddComponent<Canvas>();
    aCanvas->overrideSorting = true;
    aCanvas->sortingOrder = 2;
    EXPECT_EQ(EventSystem::Get().RaycastTop(At(0, 0)), b);
    aCanvas->sortingOrder = 6;
    // No tick runs after the order is changed, so the raycast has to use the current value rather
    // than one stored on the last frame.
    EXPECT_EQ(EventSystem::Get().RaycastTop(At(0, 0)), a);
}

TEST_F(UiTest, PressOnTheUiNeverReachesTheTapGestureOrTheTouchCamera) {
    Img("Hud", {0, -500}, {720, 200});  // a bar along the bottom
    std::vector<glm::vec2> taps;
    TapGesture tap([&](const glm::vec2& p) { taps.push_back(p); }, &EventSystem::Get());
    SceneObject* cam = SceneObject::Create("Camera");
    cam->transform().localPosition = {0, 20, -10};
    cam->transform().SetLocalEulerAngles({60, 0, 0});
    auto* controller = cam->AddComponent<TouchCameraController>();
    controller->screenSize = {450, 800};
    controller->SetUi(&EventSystem::Get());
    // The start position is read after one tick, so anything the controller does on its first
    // update is not mistaken for movement by a drag.
    Engine::Tick(0.016f);
    const glm::vec3 start = cam->transform().localPosition;

    const glm::vec2 onBar = At(0, -500);
    Tap(onBar);
    EXPECT_TRUE(taps.empty());
    // A drag that starts on the bar does not move the camera, even once it leaves the bar.
    Pointer::Feed({0, PointerPhase::Down, onBar});
    Engine::Tick(0.016f);
    // The pointer moves 300 pixels up, from y = 712.5 to 412.5, well clear of the bar, whose top
    // edge is at pixel 650. The press still belongs to the UI because that is decided when the
    // pointer goes down.
    Pointer::Feed({0, PointerPhase::Move, onBar - glm::vec2(0, 300)});
    Engine::Tick(0.016f);
    Pointer::Feed({0, PointerPhase::Up, onBar - glm::vec2(0, 300)});
    Engine::Tick(0.016f);
    EXPECT_EQ(cam->transform().localPosition, start);

    // Off the UI both work.
    Tap(At(0, 300));
    EXPECT_EQ(taps.size(), 1u);
    Pointer::Feed({0, PointerPhase::Down, At(0, 300)});
    // Each phase gets its own tick, so the controller sees the press, the move and the release on
    // separate frames.
    Engine::Tick(0.016f);
    Pointer::Feed({0, PointerPhase::Move, At(0, 100)});
    Engine::Tick(0.016f);
    Pointer::Feed({0, PointerPhase::Up, At(0, 100)});
    Engine::Tick(0.016f);
    // The same kind of drag begun off the bar does move the camera, which proves that the
    // unchanged position above came from the UI and not from a camera that never reacts.
    EXPECT_NE(cam->transform().localPosition, start);
}

TEST_F(UiTest, BlockedInputReachesNeitherUiNorFloor) {
    Image* img = Img("Button", {0, 0}, {100, 100});
    auto* button = img->sceneObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    EventSystem::Get().SetInputBlocked(true);
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 0);
    // While input is blocked every point counts as covered, even one far from the button. Whoever
    // asks this before using a press on the scene is therefore held off too.
    EXPECT_TRUE(EventSystem::Get().IsOverCatchingGraphic(At(300, 300)));
    // The block lasts until it is lifted, and it belongs to the shared event system rather than to
    // this button.
    EventSystem::Get().SetInputBlocked(false);
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, EventsBubbleToTheHandlerAndReleaseElsewhereDoesNotClick) {
    Image* img = Img("Button", {0, 0}, {200, 100});
    auto* button = img->sceneObject().AddComponent<Button>();
    // The icon is a child lying over the middle of the button and has no handlers of its own, so
    // events that hit it must climb to the parent.
    Image* icon = Img("Icon", {0, 0}, {50, 50}, &img->sceneObject());
    (void)icon;
    auto* trigger = img->sceneObject().AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    // Only the first element spells out std::pair; the others take their type from it.
    for (auto [kind, name] : {std::pair{PointerEventKind::Down, "down"},
                              {PointerEventKind::Up, "up"},
                              {PointerEventKind::Enter, "enter"},
                              {PointerEventKind::Exit, "exit"},
                              {PointerEventKind::Click, "click"}}) {
        trigger->Entry(kind).AddListener(
            [&seen, name = std::string(name)] { seen.push_back(name); });
    }
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Tap(At(0, 0));  // on the icon: bubbles to the button's object
    EXPECT_EQ(clicks, 1);
    // The order is part of the check: enter comes before down, and click comes only after up.
    // There is no exit yet, so the one looked for below must come from the second press.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "down", "up", "click"}));
    Pointer::Feed({0, PointerPhase::Down, At(0, 0)});
    // The button reaches 100 units sideways and 50 up, so (300, 300) is well outside. Both phases
    // are queued and handled by one tick.
    Pointer::Feed({0, PointerPhase::Up, At(300, 300)});
    Engine::Tick(0.016f);
    EXPECT_EQ(clicks, 1);
    // The object that was pressed still receives up when the release happens elsewhere, and it
    // comes after exit. No click follows.
    EXPECT_EQ(seen.back(), "up");
    EXPECT_NE(std::find(seen.begin(), seen.end(), "exit"), seen.end());
    button->SetInteractable(false);
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, MaskClipsHitsAndScrollDragCancelsClick) {
    RectTransform* view =
        Rect("View", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 200}, {0, 0});
    view->sceneObject().AddComponent<Image>();
    view->sceneObject().AddComponent<Mask>();
    auto* scroll = view->sceneObject().AddComponent<ScrollRect>();
    // Anchored to the view's top edge and stretched across its width, the content is 300 x 600 and
    // hangs down from the top of the 200-high view.
    RectTransform* content =
        Rect("Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 600}, {0, 0}, &view->sceneObject());
    scroll->content = content;
    Image* item = Img("Item", {0, 0}, {100, 500}, &content->sceneObject());
    auto* button = item->sceneObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // The item reaches outside the view: outside the mask it is not hit.
    EXPECT_EQ(EventSystem::Get().RaycastTop(At(0, 150)), nullptr);
    // The view spans y from -100 to 100, so 50 lies inside the mask and 150 above it.
    EXPECT_EQ(EventSystem::Get().RaycastTop(At(0, 50)), item);
    // Dragging up scrolls the content and the release is no click.
    Pointer::Feed({0, PointerPhase::Down, At(0, 50)});
    Pointer::Feed({0, PointerPhase::Move, At(0, 100)});
    Pointer::Feed({0, PointerPhase::Move, At(0, 250)});
    Pointer::Feed({0, PointerPhase::Up, At(0, 250)});
    Engine::Tick(0.016f);
    EXPECT_EQ(clicks, 0);
    // The content has followed the full way from 50 to 250, so no distance is lost where the press
    // turns into a drag.
    EXPECT_NEAR(content->anchoredPosition().y, 200.0f, 0.01f);
    // It stops where the content's bottom meets the view's.
    scroll->Scroll({0, 1000});
    // The content is 600 high and the view 200, so the furthest scroll is 400, and the request for
    // 1000 more is cut there.
    EXPECT_NEAR(content->anchoredPosition().y, 400.0f, 0.01f);
    // The normalized position counts from the bottom: 0 is fully scrolled down and 1 is the top,
    // where the anchored y is 0.
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.0f, 1e-4f);
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.01f);
}

TEST_F(UiTest, TogglesInAGroupAndSliderValue) {
    SceneObject* groupObject = SceneObject::Create("Group", root);
    auto* group = groupObject->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        Image* img = Img("T" + std::to_string(i), {-200.0f + 200 * i, 0}, {100, 100});
        auto* t = img->sceneObject().AddComponent<Toggle>();
        // Toggle 0 is already on when it joins, so the group starts with exactly one toggle on.
        t->SetIsOn(i == 0, false);
        t->SetGroup(group);
        toggles.push_back(t);
    }
    std::vector<bool> changes;
    toggles[2]->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    Tap(At(200, 0));
    EXPECT_EQ(group->ActiveToggle(), toggles[2]);
    EXPECT_FALSE(toggles[0]->isOn());
    Tap(At(200, 0));  // the last one on stays on
    EXPECT_TRUE(toggles[2]->isOn());
    // The listener fired once, for the switch to on. The second tap changed nothing, so it must
    // not report a change either.
    EXPECT_EQ(changes, std::vector<bool>{true});

    Image* track = Img("Slider", {0, -300}, {400, 40});
    auto* slider = track->sceneObject().AddComponent<Slider>();
    RectTransform* fill =
        Rect("Fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, &track->sceneObject());
    slider->fillRect = fill;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    float last = -1;
    slider->onValueChanged.AddListener([&](float v) { last = v; });
    // The track spans x from -200 to 200, so x = 104 lies (104 + 200) / 400 = 0.76 along it.
    Tap(At(104, -300));     // 0.76 of the way along
    EXPECT_EQ(last, 8.0f);  // 7.6 rounds to 8
    // The fill follows the rounded value, 8 / 10, and not the raw pointer position of 0.76.
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.8f);
}

TEST_F(UiTest, CanvasGroupTakesItsPartOutOfHitTesting) {
    Image* img = Img("Panel", {0, 0}, {200, 200});
    auto* group = img->sceneObject().AddComponent<CanvasGroup>();
    EXPECT_EQ(EventSystem::Get().RaycastTop(At(0, 0)), img);
    group->blocksRaycasts = false;
    // The group sits on the image's own object and still removes it from hit testing, without a
    // tick in between.
    EXPECT_EQ(EventSystem::Get().RaycastTop(At(0, 0)), nullptr);
}

}  // namespace
