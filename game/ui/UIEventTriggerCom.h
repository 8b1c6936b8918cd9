// Relays pointer down, click, enter, exit and up on its object to optional callbacks.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

// Passes each pointer event on to the std::function of the same kind and drops the event data, so
// a callback learns that the event happened but not where.
class UIEventTriggerCom : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerClickHandler,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler,
                          public engine::IPointerUpHandler {
public:
    // Each slot holds a single callback; assigning another replaces the first.
    std::function<void()> onPointerDown, onPointerClick, onPointerEnter, onPointerExit, onPointerUp;

    void OnPointerDown(engine::PointerEventData&) override { Call(onPointerDown); }
    void OnPointerClick(engine::PointerEventData&) override { Call(onPointerClick); }
    void OnPointerEnter(engine::PointerEventData&) override { Call(onPointerEnter); }
    void OnPointerExit(engine::PointerEventData&) override { Call(onPointerExit); }
    void OnPointerUp(engine::PointerEventData&) override { Call(onPointerUp); }

private:
    // Invoking an empty std::function throws std::bad_function_call, so unset slots are skipped
    // here.
    static void Call(const std::function<void()>& f) {
        if (f) f();
    }
};
