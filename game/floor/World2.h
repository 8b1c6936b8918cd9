// The world root of the second world's scene: a BaseWorld with nothing added.
#pragma once

#include "game/floor/BaseWorld.h"

class World2 : public BaseWorld {};
