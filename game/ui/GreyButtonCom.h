// A button that shows a grey sprite while it cannot be pressed, and raises onGreyClick when it
// is tapped in that state, so that its panel can say why. Content type "GreyButtonCom":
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

class GreyButtonCom : public engine::Component, public engine::IPointerClickHandler {
public:
    // A tap on the button while it cannot be pressed.
    engine::UiEvent<> onGreyClick;

    void OnPointerClick(engine::PointerEventData& e) override;

    engine::Ref<engine::Button> target;
    bool lastEnable = true;
    std::string disableImgPath = "grey_btn_bg";
    std::string enableImgPath;
    bool isNativeBtn = true;

    static void RegisterContentType();

protected:
    void Start() override;
    void Update() override;

private:
    void Apply();
};
