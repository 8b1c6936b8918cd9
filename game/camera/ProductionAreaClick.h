// A plantation plot on the floor that a tap frames and opens the manager panel for. It sits on
// the plot's root, next to its ProductionArea.
//
// Content type "ProductionAreaClick": no fields.
#pragma once

#include "game/camera/Click.h"

class ProductionAreaClick : public Click {
public:
    // Frames the plot for the panel (PanelCameraMove::Focus) and opens the manager panel for the
    // current world on its worker page.
    void ColliderCB(engine::Transform& tra) override;

    static void RegisterContentType();
};
