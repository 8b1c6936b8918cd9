/*
 * Casts a fresh ray at the event's position and, when the target is among the hits, hands the
 * event to the target's handler. The pointer callbacks differ only in the handler interface they
 * name to Forward.
 */
#include "game/ui/EventPermeate.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/EventSystem.h"

template <class Handler, class F>
void EventPermeate::Forward(engine::PointerEventData& e, F&& deliver) {
    engine::SceneObject* goal = target.get();
    if (!goal) return;
    for (const auto& hit : engine::EventSystem::Get().RaycastAll(e.position)) {
        // Hits on other objects are passed over; a hit on a child of the target does not count as
        // the target.
        if (hit.object != goal) continue;
        engine::Execute<Handler>(engine::FindHandler<Handler>(goal), deliver);
    }
}

void EventPermeate::OnPointerDown(engine::PointerEventData& e) {
    Forward<engine::IPointerDownHandler>(
        e, [&](engine::IPointerDownHandler& h) { h.OnPointerDown(e); });
}
void EventPermeate::OnPointerUp(engine::PointerEventData& e) {
    Forward<engine::IPointerUpHandler>(e, [&](engine::IPointerUpHandler& h) { h.OnPointerUp(e); });
}
void EventPermeate::OnPointerClick(engine::PointerEventData& e) {
    Forward<engine::IPointerClickHandler>(
        e, [&](engine::IPointerClickHandler& h) { h.OnPointerClick(e); });
}

void EventPermeate::RegisterContentType() {
    engine::ComponentRegistry::Register<EventPermeate>("EventPermeate");
}
