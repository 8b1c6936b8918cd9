// Element type of the world record's list of dyeing machines; the same fields as every area.
#pragma once

#include "game/economy/BaseAreaInfo.h"

class DyeingMachineInfo : public BaseAreaInfo {};
