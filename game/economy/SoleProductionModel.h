// The model of a sole-production machine; it behaves as every machine area.
#pragma once

#include "game/economy/BaseAreaModel.h"

class SoleProductionModel : public BaseAreaModel {
public:
    using BaseAreaModel::BaseAreaModel;
};
