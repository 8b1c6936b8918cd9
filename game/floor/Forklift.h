// The forklift: shuttles boxes of the ordered kind from the fullest warehouse to the parked
// order car, up to 8 a trip, and parks at its birth point when the car is full.
//
// Children: "DebugPoint" (the forks' slot grid), "StartPoint".
#pragma once

#include <functional>
#include <glm/vec3.hpp>

#include "Framework/Events/EvtArg.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/economy/ResourcesType.h"
#include "game/floor/Capacity.h"
#include "game/floor/CreatObj.h"

class OrderCar;

class Forklift : public Capacity {
public:
    static constexpr int kCapacity = 8;
    static constexpr float kBoxSeconds = 0.5f;
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr float kArriveDistance = 0.5f;
    static constexpr float kWarehouseOffset = 3;
    static constexpr float kCarOffset = 5;

    // The warehouse with the most boxes of a kind, or null when it holds none (the world's
    // GetMaxWarehouse).
    using WarehousePicker = std::function<Capacity*(ResourcesType)>;

    CreatObj* DebugPoint = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    engine::RoutineId CurrentEnumerator = 0;
    OrderCar* orderCar = nullptr;
    glm::vec3 BirthPoint{0.0f};

    void Init(OrderCar& car, WarehousePicker picker);
    // Drives to the fullest warehouse of the ordered kind and loads; stays put when none holds
    // any.
    void TryToWork();
    void TryToRelease();
    // Drives to `destination`, turns to `facing` (Euler degrees) and runs `callback`. Off the
    // mesh it logs "Not On NavMesh!" and does nothing.
    void MoveTo(glm::vec3 destination, std::function<void()> callback, glm::vec3 facing);

    int MaxResourcesNum() const override { return kCapacity; }
    glm::vec3 GetObjPos(int index) const override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void AddMove(engine::Transform* obj, int index) override;

private:
    void StartEnumerator(engine::Routine routine);
    engine::Routine Arrive(glm::vec3 destination, std::function<void()> callback, glm::vec3 facing);
    engine::Routine Load(Capacity* warehouse);
    engine::Routine Unload();
    void OnOrderRejection(const EvtArgs& args);

    WarehousePicker picker_;
    bool listening_ = false;
};
