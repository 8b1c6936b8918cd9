// A UI built in code for the UI tests: a root canvas with the game's scaler, and helpers that
// add rectangles, images and buttons under it.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/input/Pointer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

using namespace engine;

// Gives each UI test a fresh canvas and short ways to fill and press it. SetUp clears the world,
// pointer, event system and screen before it builds the root object, and TearDown clears them
// again so nothing reaches the next test. Image elements are built on the plain rectangle helper,
// and taps go through the pointer stream and engine frames as real input would.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Pointer::Reset();
        EventSystem::Reset();
        Screen::Reset();
        root = SceneObject::Create("Canvas");
        rootRect = root->AddComponent<RectTransform>();
        canvas = root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        root->AddComponent<GraphicRaycaster>();
        EventSystem::Get();
    }
    void TearDown() override {
        EventSystem::Reset();
        Pointer::Reset();
        World::Reset();
        Screen::Reset();
    }

    // A rectangle under `parent` (the canvas by default).
    RectTransform* Rect(const std::string& name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                        glm::vec2 pivot, glm::vec2 size, glm::vec2 position,
                        SceneObject* parent = nullptr) {
        // A null parent means the canvas root, so SetUp must have run first.
        SceneObject* o = SceneObject::Create(name, parent ? parent : root);
        auto* r = o->AddComponent<RectTransform>();
        r->anchorMin = anchorMin;
        r->anchorMax = anchorMax;
        r->pivot = pivot;
        r->sizeDelta = size;
        // Set last, once the anchors and pivot that the position is measured from are in place.
        r->SetAnchoredPosition(position);
        return r;
    }
    // Takes position before size, while Rect takes size before position. Both are vec2, so swapped
    // arguments still compile.
    Image* Img(const std::string& name, glm::vec2 position, glm::vec2 size,
               SceneObject* parent = nullptr) {
        RectTransform* r =
            Rect(name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position, parent);
        return r->sceneObject().AddComponent<Image>();
    }
    // Press and release go into separate frames, so the engine handles the press before the
    // release arrives.
    void Tap(glm::vec2 at) {
        Pointer::Feed({0, PointerPhase::Down, at});
        Engine::Tick(0.016f);
        Pointer::Feed({0, PointerPhase::Up, at});
        Engine::Tick(0.016f);
    }

    SceneObject* root = nullptr;
    RectTransform* rootRect = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace uitest
