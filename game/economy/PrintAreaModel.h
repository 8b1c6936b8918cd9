// The model of a print area; it behaves as every machine area.
#pragma once

#include "game/economy/BaseAreaModel.h"

class PrintAreaModel : public BaseAreaModel {
public:
    using BaseAreaModel::BaseAreaModel;
};
