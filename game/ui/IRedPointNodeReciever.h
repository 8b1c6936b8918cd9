// What shows one badge node: a widget that is told the node's current kind.
#pragma once

#include "game/ui/eRedPointType.h"

class IRedPointNodeReciever {
public:
    virtual ~IRedPointNodeReciever() = default;
    virtual void SetRed(eRedPointType type) = 0;
};
