// The scene root of the second world.
#pragma once

#include "game/scene/BaseGameScene.h"

class S2 : public BaseGameScene {};
