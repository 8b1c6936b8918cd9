// The tip panel: a text over a background that closes it.
#pragma once

#include <string>

#include "Framework/UI/UIObject.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Kestrel {

class TipPanelCom : public engine::Component {
public:
    engine::Button* CloseBackGround = nullptr;  // "CloseBackGround"
    engine::Text* Info = nullptr;               // "Root/Info"

protected:
    void Awake() override;
};

class TipPanel : public UIObject {
public:
    void Init() override;
    void SetInfo(const std::string& info);
    void CloseBtnCB() override;

    TipPanelCom* m_panel = nullptr;
};

}  // namespace Kestrel
