// Passes pointer presses, releases and clicks on the tutorial mask through to one target below
// it, when the target is under the pointer.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerHandlers.h"

class EventPermeate : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler {
public:
    void SetTarget(engine::SceneObject* obj) { target = obj; }
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;

    engine::Ref<engine::SceneObject> target;

    static void RegisterContentType();

private:
    template <class Handler, class F>
    void Forward(engine::PointerEventData& e, F&& deliver);
};
