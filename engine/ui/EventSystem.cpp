/*
 * Turns the raw pointer stream into enter, exit, down, up, click and drag calls on UI objects.
 * Each event is hit tested against the UI in draw order, and the topmost graphic decides which
 * objects receive it. What a press found is kept per pointer id until the release, so that later
 * moves and the release reach the objects the press began on. One shared instance does this,
 * created by the first call to Get, which is also when listening starts.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <memory>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTraversal.h"

namespace engine {

namespace {
// Never destroyed at exit: the pointer stream it unhooks from may be gone by then.
EventSystem*& Instance() {
    static EventSystem* instance = nullptr;
    return instance;
}
}  // namespace

EventSystem::EventSystem() {
    // The listener captures this, so the destructor has to remove it.
    listener_ = Pointer::AddListener([this](const PointerEvent& e) { Process(e); });
}

EventSystem::~EventSystem() {
    Pointer::RemoveListener(listener_);
}

EventSystem& EventSystem::Get() {
    EventSystem*& instance = Instance();
    if (!instance) instance = new EventSystem();
    return *instance;
}

void EventSystem::Reset() {
    delete Instance();
    // Clearing the pointer lets the next Get build a new instance instead of returning the deleted
    // one.
    Instance() = nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const glm::vec2& screen) const {
    std::vector<RaycastResult> hits;
    const glm::vec2 world(RectTransform::ScreenToWorld(screen));
    int depth = 0;
    UiTraversal::Walk([&](const UiVisit& v) {
        // Counted before the tests below, so depth is the place in the whole walk and not among
        // the hits.
        ++depth;
        if (!v.raycastable) return;
        if (v.clip && !v.clip->Contains(world)) return;
        RectTransform* r = v.graphic->rectTransform();
        if (!r) return;
        const Transform& t = r->transform();
        // The cross product of the first two columns, the x and y axes in world space, is the
        // facing direction. A half turn about y or a scale of -1 on one of the two axes makes its
        // z negative; a zero scale on either makes it 0, which also fails the test.
        const glm::mat4 m = t.LocalToWorld();
        // A graphic facing away from the viewer (normal pointing into the screen) is not hit.
        const glm::vec3 normal = glm::cross(glm::vec3(m[0]), glm::vec3(m[1]));
        if (normal.z <= 0.0f) return;
        const glm::vec2 local(t.InverseTransformPoint({world, 0.0f}));
        if (!v.graphic->HitsLocalPoint(local)) return;
        hits.push_back({v.graphic, &v.graphic->sceneObject(), v.sortingOrder, depth});
    });
    // Walk order is draw order (later on top), so the reverse is topmost first.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Graphic* EventSystem::RaycastTop(const glm::vec2& screen) const {
    const auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front().graphic;
}

bool EventSystem::IsOverCatchingGraphic(const glm::vec2& screen) const {
    // While blocked, every position counts as caught, whether or not a graphic is there.
    if (blocked_) return true;
    return RaycastTop(screen) != nullptr;
}

void EventSystem::Process(const PointerEvent& e) {
    if (blocked_) {
        pointers_.erase(e.id);
        return;
    }
    PointerEventData& data = pointers_[e.id];
    data.pointerId = e.id;
    data.delta = e.position - data.position;
    data.position = e.position;
    Graphic* top = RaycastTop(e.position);
    data.hitGraphic = top;
    SceneObject* over = top ? &top->sceneObject() : nullptr;

    // Enter and exit follow the handler under the pointer; a touch leaves when it lifts.
    SceneObject* enterOwner = nullptr;
    // For a lifted touch the owner stays null, which makes the comparison below send the exit.
    if (!(e.phase == PointerPhase::Up && e.fromTouch))
        enterOwner = FindHandler<IPointerEnterHandler>(over);
    SceneObject* previous = data.pointerEnter.get();
    if (previous != enterOwner) {
        // Exit runs while pointerEnter still names the old object, and enter runs once it names
        // the new one.
        Execute<IPointerExitHandler>(FindHandler<IPointerExitHandler>(previous),
                                     [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        data.pointerEnter = enterOwner;
        Execute<IPointerEnterHandler>(enterOwner,
                                      [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }

    switch (e.phase) {
        case PointerPhase::Down: {
            data.pressPosition = e.position;
            data.dragging = false;
            data.eligibleForClick = true;
            SceneObject* pressOwner = FindHandler<IPointerDownHandler>(over);
            Execute<IPointerDownHandler>(pressOwner,
                                         [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
            SceneObject* clickOwner = FindHandler<IPointerClickHandler>(over);
            // The press and click owners can differ, for example a child that handles the press
            // inside a button that handles the click, so the click owner is also kept on its own
            // in pressClick_.
            data.pointerPress = pressOwner ? pressOwner : clickOwner;
            pressClick_[e.id] = clickOwner;
            dragTarget_[e.id] = FindHandler<IDragHandler>(over);
            break;
        }
        case PointerPhase::Move: {
            SceneObject* drag = dragTarget_[e.id].get();
            // With nothing to drag, movement does not cancel the click.
            if (!drag) break;
            // Distance is measured from the press, not from the last move: with a threshold of 10,
            // moves of 3 pixels in one direction start the drag on the fourth, at 12. That same
            // event sends OnBeginDrag and then OnDrag.
            if (!data.dragging && glm::length(e.position - data.pressPosition) >= dragThreshold) {
                data.dragging = true;
                data.eligibleForClick = false;
                Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnBeginDrag(data); });
            }
            if (data.dragging)
                Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
            break;
        }
        case PointerPhase::Up: {
            // The release goes to the object that was pressed, even when the pointer is now
            // elsewhere.
            Execute<IPointerUpHandler>(FindHandler<IPointerUpHandler>(data.pointerPress.get()),
                                       [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            SceneObject* clickOwner = FindHandler<IPointerClickHandler>(over);
            // Owners are compared, not graphics, so pressing one part of a button and releasing
            // over another still clicks if both lead to the same owner.
            if (data.eligibleForClick && clickOwner && clickOwner == pressClick_[e.id].get()) {
                Execute<IPointerClickHandler>(
                    clickOwner, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
            }
            if (data.dragging) {
                Execute<IDragHandler>(dragTarget_[e.id].get(),
                                      [&](IDragHandler& h) { h.OnEndDrag(data); });
            }
            data.dragging = false;
            data.eligibleForClick = false;
            data.pointerPress.reset();
            pressClick_.erase(e.id);
            dragTarget_.erase(e.id);
            // This must stay last, because it destroys the record that data refers to. Other
            // pointers keep theirs, since they can go on hovering after a release.
            if (e.fromTouch) pointers_.erase(e.id);
            break;
        }
    }
}

}  // namespace engine
