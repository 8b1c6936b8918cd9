// The plantation panel's view: its five buttons below "Image".
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
}

class ProductionAreaPanelCom : public engine::Component {
public:
    // Resolves the buttons; throws naming a missing path.
    void Bind();

    engine::Button* RepairBtn = nullptr;  // "Image/RepairBtn"
    engine::Button* SpiralBtn = nullptr;  // "Image/SpiralBtn"
    engine::Button* Area1Btn = nullptr;   // "Image/Area1Btn"
    engine::Button* Area2Btn = nullptr;   // "Image/Area2Btn"
    engine::Button* Area3Btn = nullptr;   // "Image/Area3Btn"
    engine::Button* CloseBtn = nullptr;   // "Image/CloseBtn", optional

    static void RegisterContentType();
};
