// A button that shows a grey sprite while it cannot be pressed, and raises onGreyClick when it
// is tapped in that state, so that its panel can say why. It serves the plain button on its
// object (isNativeBtn) or else the multi-click button there, whose "enabled" is its active flag
// and whose sprite is its background's. Content type "GreyButtonCom":
// {"disableImgPath" (default "grey_btn_bg")}.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
namespace Kestrel {
class UIMultiClickButton;
}

class GreyButtonCom : public engine::Component, public engine::IPointerClickHandler {
public:
    // A tap on the button while it cannot be pressed.
    engine::UiEvent<> onGreyClick;

    void OnPointerClick(engine::PointerEventData& e) override;

    engine::Ref<engine::Button> target;
    engine::Ref<Kestrel::UIMultiClickButton> multiBtnTarget;
    bool lastEnable = true;
    std::string disableImgPath = "grey_btn_bg";
    std::string enableImgPath;
    bool isNativeBtn = true;

    static void RegisterContentType();

protected:
    void Start() override;
    void Update() override;

private:
    // The served button's enabled state now, and the image its sprite is set on.
    bool Enabled() const;
    engine::Image* Background() const;
    void Apply();
};
