// A machine area on the floor that a tap opens the machine panel for. It sits on the area's
// root, next to its BaseArea.
//
// Content type "MachineClick": {"machineType": 0 | 1 | 2}.
#pragma once

#include "game/camera/Click.h"
#include "game/economy/MachineType.h"

class MachineClick : public Click {
public:
    MachineType machineType = MachineType::SoleProduction;

    // Opens the panel of the area's group with this area selected; nothing while the area
    // before it in its group is locked.
    void ColliderCB(engine::Transform& tra) override;

    static void RegisterContentType();
};
