// Element type of the world record's list of sole-production areas; the same fields as every area.
#pragma once

#include "game/economy/BaseAreaInfo.h"

class SoleProductionInfo : public BaseAreaInfo {};
