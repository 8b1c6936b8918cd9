// The print area: a sole rides in along "EnterPath"; at the clip's stop event the shoes ride out
// along "LeavePath" to the carry worker that receives them.
//
// Content type "PrintArea": {"ShelfID": n}.
#pragma once

#include "engine/spline/SplinePathComponent.h"
#include "game/floor/HandOverArea.h"

class PrintArea : public HandOverArea {
public:
    engine::SplinePathComponent* EnterPath = nullptr;
    engine::SplinePathComponent* LeavePath = nullptr;

    float DefaultAnimationTime() const override { return 40.0f; }
    void Add(engine::Transform* sole) override;
    engine::Transform* Remove() override;
    void OnAnimationStop() override;

    static void RegisterContentType();

protected:
    void Awake() override;
};
