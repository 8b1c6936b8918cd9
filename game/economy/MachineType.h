// The three machine kinds; the game itself tells them apart by AreaData.type (1, 2, 3).
#pragma once

enum class MachineType : int {
    SoleProduction = 0,
    PrintArea = 1,
    DyeingMachine = 2,
};
