// The named transport paths of a world scene: children named like the PathType values.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/spline/SplinePathComponent.h"

enum class PathType { ResinPath = 0, TruckPath = 1, OrderCarEnterPath = 2, OrderCarLeavePath = 3 };

class PathManager : public engine::Component {
public:
    static inline engine::Ref<PathManager> Inst;

    // The child named after `type`, or null.
    engine::SplinePathComponent* GetPath(PathType type) const;

protected:
    void Awake() override { Inst = this; }
};
