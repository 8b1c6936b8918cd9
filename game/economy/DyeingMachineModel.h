// The model of a dyeing machine; it behaves as every machine area.
#pragma once

#include "game/economy/BaseAreaModel.h"

class DyeingMachineModel : public BaseAreaModel {
public:
    using BaseAreaModel::BaseAreaModel;
};
