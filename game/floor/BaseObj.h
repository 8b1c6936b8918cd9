// The tag on every piece of goods on the floor, naming its kind.
#pragma once

#include "engine/core/Component.h"
#include "game/economy/ResourcesType.h"

class BaseObj : public engine::Component {
public:
    // Set in the goods template.
    ResourcesType resourcesType = ResourcesType::Rubber;
};
