// A plantation plot on the floor that a tap frames and opens the manager panel for. It sits on
// the plot's root, next to its ProductionArea.
//
// Content type "ProductionAreaClick": no fields.
#pragma once

#include "game/camera/Click.h"

class ProductionAreaClick : public Click {
public:
    // How long the camera takes to frame the plot, in seconds.
    static constexpr float kFocusSeconds = 0.5f;
    // How far the framed point lies before the plot, along the camera's ground-plane up.
    static constexpr float kFocusBack = 5.0f;

    // Frames the plot (its position minus kFocusBack times the camera's up flattened onto the
    // ground) and opens the manager panel for the current world on its worker page.
    void ColliderCB(engine::Transform& tra) override;

    static void RegisterContentType();
};
