// Swallows presses on its object so that nothing behind it gets them: an event trigger with one
// pointer-down entry and no callbacks. Its object needs a graphic that catches touches.
#pragma once

#include "engine/core/Component.h"

namespace Kestrel {

class BlockInput : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace Kestrel
