// A floor object with a tap effect of its own kind.
//
// Content type "CustomClick": {"customClickType": 0} (0: the truck, found on this object or
// above it, restarts).
#pragma once

#include "game/camera/Click.h"

enum class CustomClickType : int { Truck = 0 };

class CustomClick : public Click {
public:
    CustomClickType customClickType = CustomClickType::Truck;

    void ColliderCB(engine::Transform& tra) override;

    static void RegisterContentType();
};
