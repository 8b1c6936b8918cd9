// A button that shows a grey sprite while it cannot be pressed, and reports a tap on it then, so
// that its owner can say why it cannot be used. Content type "GreyButtonCom":
// {"disableImgPath" (default "grey_btn_bg")}.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
}

class GreyButtonCom : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Button> target;
    bool lastEnable = true;
    std::string disableImgPath = "grey_btn_bg";
    std::string enableImgPath;
    bool isNativeBtn = true;
    // Raised by a tap on the button while it is not interactable (the button itself ignores
    // it). What counts is the state at the press: a click that makes the button grey, such as
    // the purchase that reaches a cap, is not also a grey tap.
    engine::UiEvent<> onGreyClick;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;

    static void RegisterContentType();

protected:
    void Start() override;
    void Update() override;

private:
    void Apply();
    engine::Button* TargetButton();
    bool greyAtPress_ = false;
};
