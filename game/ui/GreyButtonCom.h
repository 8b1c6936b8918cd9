// A button that shows a grey sprite while it cannot be pressed. Content type "GreyButtonCom":
// {"disableImgPath" (default "grey_btn_bg")}.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

class GreyButtonCom : public engine::Component {
public:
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
