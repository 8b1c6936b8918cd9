// The order car: drives in along "OrderCarEnterPath" when an order is accepted, is loaded by
// the forklift, and when it holds the ordered number leaves along "OrderCarLeavePath" and
// finishes the order. Its load is mirrored into the order's shelf model.
//
// Children: "DebugPoint" (the load's slot grid), "StartPoint". Content type "OrderCar":
// {"forklift": "object path of the Forklift"}.
#pragma once

#include <functional>

#include "Framework/Events/EvtArg.h"
#include "engine/spline/PathFollower.h"
#include "game/economy/ResourcesType.h"
#include "game/floor/Capacity.h"
#include "game/floor/CreatObj.h"

class Forklift;
class OrderModel;
class ShelfModel;

class OrderCar : public Capacity {
public:
    static constexpr float kSpeed = 10;
    static constexpr float kLeaveDelay = 1;

    OrderModel* orderModel = nullptr;
    ShelfModel* shelfModel = nullptr;
    CreatObj* DebugPoint = nullptr;
    int maxResourcesNum = 0;
    engine::PathFollower* follower = nullptr;
    ResourcesType m_ResourcesType = ResourcesType::WhiteBox;
    Forklift* forklift = nullptr;
    engine::SplinePathComponent* enterPath = nullptr;
    engine::SplinePathComponent* leavePath = nullptr;

    // Binds the car to the order desk and its two paths; an order in progress at the last
    // save puts the car back at the loading spot with its saved load.
    // `warehouses` is handed to the forklift.
    void Init(OrderModel& model, engine::SplinePathComponent* enter,
              engine::SplinePathComponent* leave,
              std::function<Capacity*(ResourcesType)> warehouses);
    // Held boxes / ordered number.
    float GetProgress() const;
    void Enter();
    void Leave();

    // Whether the car is parked at the loading spot, waiting for boxes.
    bool IsParked() const { return parked_; }

    int MaxResourcesNum() const override { return maxResourcesNum; }
    glm::vec3 GetObjPos(int index) const override;

    static void RegisterContentType();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void AddMove(engine::Transform* obj, int index) override;
    void RemoveMove(engine::Transform* obj) override;
    void CapacityFull() override;

private:
    void OnOrderStart(const EvtArgs& args);
    void OnOrderRejection(const EvtArgs& args);
    void Arrived();
    void LeftScene();

    float enterLeft_ = 0;   // seconds of the entry drive left; 0 when not entering
    float leaveLeft_ = 0;   // seconds of the leave drive left
    float finishLeft_ = 0;  // seconds until a full car leaves and finishes the order
    bool parked_ = false;
    bool listening_ = false;
};
