// The sole machine: takes one rubber at a time through its trigger "Unlock/TriggerPoint" and puts
// a sole on its shelf at the clip's step event.
//
// Content type "SoleProduction": {"ShelfID": n}.
#pragma once

#include "game/floor/BaseArea.h"

class SoleProduction : public BaseArea {
public:
    // Delay before the clip starts, the rubber's slide into the machine, and the pause after a
    // cycle before the trigger opens again (game seconds).
    static constexpr float kStartDelay = 0.8f;
    static constexpr float kIntakeSeconds = 1.0f;
    static constexpr float kReopenDelay = 1.0f;

    engine::SceneObject* TriggerPoint = nullptr;

    float DefaultAnimationTime() const override { return 20.0f; }
    // The belt's hand-over point: whether a rubber reaching the trigger now would be taken (the
    // area is unlocked and its trigger open).
    bool CanTakeRubber() const;
    // Hands a rubber over at the trigger: taken (true) or refused and left where it is (false).
    bool OfferRubber(engine::Transform* rubber);
    void Add(engine::Transform* rubber) override;
    engine::Transform* Remove() override;
    void StartWork(float delay, std::function<void()> callback) override;
    void OnAnimationStep() override;
    void OnAnimationStop() override;

    static void RegisterContentType();

protected:
    void Awake() override;
};
