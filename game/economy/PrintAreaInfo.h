// Element type of the world record's list of print areas; the same fields as every area.
#pragma once

#include "game/economy/BaseAreaInfo.h"

class PrintAreaInfo : public BaseAreaInfo {};
