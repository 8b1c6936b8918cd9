// The dyeing machine: shoes slide into "Unlock/StartPoint"; at the clip's step event the dyed
// shoes slide 2.5 units out of "Unlock/EndPoint" to the carry worker that receives them.
//
// Content type "DyeingMachine": {"ShelfID": n}.
#pragma once

#include "game/floor/HandOverArea.h"

class DyeingMachine : public HandOverArea {
public:
    static constexpr float kIntakeSeconds = 1.0f;
    static constexpr float kSlideDistance = 2.5f;
    static constexpr float kSlideSeconds = 1.0f;
    static constexpr float kReopenDelay = 1.0f;

    // The shoes being dyed.
    engine::Transform* tempTra = nullptr;

    float DefaultAnimationTime() const override { return 40.0f; }
    void Add(engine::Transform* shoes) override;
    engine::Transform* Remove() override;
    void OnAnimationStart() override;
    void OnAnimationStep() override;
    void OnAnimationStop() override;

    static void RegisterContentType();
};
