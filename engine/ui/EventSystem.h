// Turns the pointer stream into UI events: down, up, click, enter, exit and drags, delivered to
// the topmost graphic that catches touches (and bubbled to the nearest handler above it). It is
// also the engine's IUiHitTest, so gestures and the touch camera ignore presses that begin on
// the UI.
//
// A click is a press and release on the same handler that did not turn into a drag (a move of
// more than dragThreshold pixels with a drag handler under the press). While input is blocked
// nothing reaches the UI or, through the hit test, the floor.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/input/IUiHitTest.h"
#include "engine/input/Pointer.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

struct RaycastResult {
    Graphic* graphic;
    SceneObject* object;
    int sortingOrder;
    int depth;  // draw position: larger is on top
};

class EventSystem : public IUiHitTest {
public:
    // The one event system; it listens to the pointer stream from its first use.
    static EventSystem& Get();
    ~EventSystem() override;
    // Stops listening and forgets every press (tests, new runs).
    static void Reset();

    // Every catching graphic under the screen point (pixels, origin top left), topmost first.
    std::vector<RaycastResult> RaycastAll(const glm::vec2& screen) const;
    // The topmost one, or null.
    Graphic* RaycastTop(const glm::vec2& screen) const;

    bool IsOverCatchingGraphic(const glm::vec2& screen) const override;

    // Blocks every pointer event from the UI and, through the hit test, from the floor.
    void SetInputBlocked(bool blocked) { blocked_ = blocked; }
    bool inputBlocked() const { return blocked_; }

    float dragThreshold = 10.0f;

    // Handles one pointer event now (the pointer stream calls this in FramePhase::Input).
    void Process(const PointerEvent& e);

private:
    EventSystem();

    std::map<std::int64_t, PointerEventData> pointers_;
    std::map<std::int64_t, Ref<SceneObject>> pressClick_;  // click handler taken at the press
    std::map<std::int64_t, Ref<SceneObject>> dragTarget_;
    std::uint64_t listener_ = 0;
    bool blocked_ = false;
};

// The nearest object from `object` upward with an active component of interface T, or null.
template <class T>
SceneObject* FindHandler(SceneObject* object);
// Calls `f` on every active component of interface T on `owner`; false when there is none.
template <class T, class F>
bool Execute(SceneObject* owner, F&& f);

}  // namespace engine

#include "engine/core/SceneObject.h"

template <class T>
engine::SceneObject* engine::FindHandler(SceneObject* object) {
    for (SceneObject* o = object; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (c->IsPendingDestroy() || !c->isActiveAndEnabled()) continue;
            if (dynamic_cast<T*>(c.get())) return o;
        }
    }
    return nullptr;
}

template <class T, class F>
bool engine::Execute(SceneObject* owner, F&& f) {
    if (!owner) return false;
    std::vector<T*> handlers;
    for (const auto& c : owner->components()) {
        if (c->IsPendingDestroy() || !c->isActiveAndEnabled()) continue;
        if (T* t = dynamic_cast<T*>(c.get())) handlers.push_back(t);
    }
    for (T* t : handlers) f(*t);
    return !handlers.empty();
}
