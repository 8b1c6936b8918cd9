// Marks its object as kept across scene changes when the object is created.
#pragma once

#include "engine/core/Component.h"

class DontDestroyCom : public engine::Component {
protected:
    void Awake() override;
};
