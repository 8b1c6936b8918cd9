// The marker on the first world's scene root; it has no behaviour.
#pragma once

#include "engine/core/Component.h"

class World1 : public engine::Component {};
