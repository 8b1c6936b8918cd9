// Relays pointer events on its object to callbacks, one list per kind of event. It takes every
// kind, so nothing below it in the hierarchy passes a press up past it; an entry with no
// callbacks still consumes its event (an input blocker).
#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class PointerEventKind { Down, Up, Click, Enter, Exit };

class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler {
public:
    // The entry of that kind, made empty on first use.
    UiEvent<>& Entry(PointerEventKind kind) { return entries_[kind]; }
    bool HasEntry(PointerEventKind kind) const { return entries_.count(kind) != 0; }

    void OnPointerDown(PointerEventData&) override { Raise(PointerEventKind::Down); }
    void OnPointerUp(PointerEventData&) override { Raise(PointerEventKind::Up); }
    void OnPointerClick(PointerEventData&) override { Raise(PointerEventKind::Click); }
    void OnPointerEnter(PointerEventData&) override { Raise(PointerEventKind::Enter); }
    void OnPointerExit(PointerEventData&) override { Raise(PointerEventKind::Exit); }

private:
    void Raise(PointerEventKind kind) {
        if (auto it = entries_.find(kind); it != entries_.end()) it->second.Invoke();
    }
    std::map<PointerEventKind, UiEvent<>> entries_;
};

}  // namespace engine
