// The widget gallery: one HUD-sized panel showing every widget of the toolkit (images of every
// kind, texts, buttons, toggles, a slider, tabs, a scroll list, the typewriter and the icons).
// Its press button opens the tip panel and counts the presses.
#pragma once

#include "Framework/UI/UIObject.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
}
class OutPutText;

class WidgetGalleryPanelCom : public engine::Component {
public:
    engine::Button* PressButton = nullptr;     // "Root/Buttons/PressButton"
    engine::Button* DisabledButton = nullptr;  // "Root/Buttons/DisabledButton"
    OutPutText* Typing = nullptr;              // "Root/Typing/Text"

protected:
    void Awake() override;
};

class WidgetGalleryPanel : public Kestrel::UIObject {
public:
    void Init() override;
    void Close() override;
    // The press button's handler.
    void OnPress();

    static int presses();
    static void ResetPresses();

    WidgetGalleryPanelCom* m_panel = nullptr;
};
