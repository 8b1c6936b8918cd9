// The rubber truck: drives its loop; at "AddPoint" its grabber lifts rubbers one by one from
// the store into the bed, at "RemovePoint" onto the rotary belt; it parks at "StartPoint"
// while the store is empty.
//
// Children: "TargetPos" (the grabber), "DebugPoint" (the bed's slot grid), "StartPoint" (the
// bed's origin). Content type "Truck": {"path": "object path of the loop's SplinePath"}; without
// one the truck drives the scene's "TruckPath" from its start, where "StartPoint" should be.
#pragma once

#include <glm/vec3.hpp>

#include "Framework/Events/EvtArg.h"
#include "engine/spline/PathFollower.h"
#include "engine/tween/Tween.h"
#include "game/floor/Capacity.h"
#include "game/floor/CreatObj.h"

class RubberArea;
class RotaryBelt;

class Truck : public Capacity {
public:
    static constexpr int kCapacity = 6;
    static constexpr float kDriveSpeed = 8;
    // Both grabber moves of one unloading step plus a margin.
    static constexpr float kUnloadStepSeconds = 1.26f;

    glm::vec3 DefaultTargetPos{0.0f};
    engine::SceneObject* TargetTra = nullptr;
    engine::PathFollower* follower = nullptr;
    engine::SplinePathComponent* loop = nullptr;
    bool IsWork = false;
    int WorkTime = 0;
    CreatObj* DebugPoint = nullptr;

    Truck();

    // Binds the truck to the store it loads from and the belt it feeds, starts listening for
    // rubber changes and sets off if there is rubber. The bed starts with `count` (always 0).
    void Init(RubberArea& store, RotaryBelt& belt, int count);
    // A tap on the truck: restarts it on the spot.
    void ColliderCB();
    void TryToWork();

    int MaxResourcesNum() const override { return kCapacity; }
    glm::vec3 GetObjPos(int index) const override;
    void OnTriggerEnter(engine::Component& other) override;

    // Rubbers held by the grabber right now (0 or 1).
    int grabbed() const { return grabbed_; }
    // Rubbers put on the belt since the truck was built.
    int delivered() const { return delivered_; }

    static void RegisterContentType();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void AddMove(engine::Transform* obj, int index) override;
    void RemoveMove(engine::Transform* obj) override;

private:
    void Drive(float speed);
    void TryToGetRubber();
    void ReturnGrabber();
    engine::Routine Unload();
    void OnRubberNumChange(const EvtArgs& args);

    RubberArea* store_ = nullptr;
    RotaryBelt* belt_ = nullptr;
    engine::TweenHandle grabberReturn_;
    engine::RoutineId unloading_ = 0;
    int grabbed_ = 0;
    int delivered_ = 0;
    bool listening_ = false;
};
