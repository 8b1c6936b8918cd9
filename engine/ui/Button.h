// A button: a click while interactable raises onClick. Content type "Button": the Selectable
// fields.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // What a click does, for code that presses the button itself.
    void Press();

    static void RegisterContentType();
};

}  // namespace engine
