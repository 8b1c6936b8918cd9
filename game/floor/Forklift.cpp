// The forklift's trips between the warehouses and the order car.
#include "game/floor/Forklift.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "Framework/Events/EvtDispatcher.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/floor/GoodsHop.h"
#include "game/floor/OrderCar.h"

void Forklift::Awake() {
    Capacity::Awake();
    agent = GetComponent<engine::NavMeshAgent>();
    // Without this child the grid stays null, and GetObjPos puts each box at the start point's
    // origin.
    if (engine::SceneObject* grid = sceneObject().Find("DebugPoint")) {
        DebugPoint = grid->GetComponent<CreatObj>();
    }
    // The parking spot is where the scene placed the forklift, so it must be read before the first
    // drive.
    BirthPoint = transform().position();
}

void Forklift::Init(OrderCar& car, WarehousePicker picker) {
    orderCar = &car;
    picker_ = std::move(picker);
    // A repeated Init swaps the car and picker but must not add a second listener.
    if (!listening_) {
        EvtDispatcher::AddListener(Events::OnOrderRejection,
                                   engine::Bind(this, &Forklift::OnOrderRejection));
        listening_ = true;
    }
}

// Keeps one step of the trip running at a time. Arrive, Load and Unload reach this from inside
// themselves, which stops the very routine that is running, so such a call has to be their last
// act.
void Forklift::StartEnumerator(engine::Routine routine) {
    if (CurrentEnumerator) StopRoutine(CurrentEnumerator);
    CurrentEnumerator = StartRoutine(std::move(routine));
}

void Forklift::TryToWork() {
    if (!orderCar || !picker_) return;
    Capacity* warehouse = picker_(orderCar->m_ResourcesType);
    if (!warehouse) return;
    // The offset is along the world's z axis, whatever way the warehouse faces: one at z = 10
    // gives a stop at z = 7.
    const glm::vec3 spot = warehouse->transform().position() - glm::vec3(0, 0, kWarehouseOffset);
    MoveTo(
        spot, [this, warehouse] { StartEnumerator(Load(warehouse)); }, glm::vec3(0, 90, 0));
}

engine::Routine Forklift::Load(Capacity* warehouse) {
    const ResourcesType type = orderCar->m_ResourcesType;
    // The smallest limit wins: 5 boxes in the warehouse, 3 places left on the car and 8 free on
    // the forks give 3. The number is fixed before the first wait.
    const int n =
        std::min({warehouse->GetResourcesNum(type), orderCar->GetEmptyNum(), GetEmptyNum()});
    for (int i = 0; i < n; ++i) {
        Add(warehouse->Remove(type));
        co_await engine::WaitForSeconds{kBoxSeconds};
    }
    // One more pause before driving off, so 3 boxes take 4 waits, 2 seconds in all. With n = 0 it
    // still waits once and drives to the car.
    co_await engine::WaitForSeconds{kBoxSeconds};
    TryToRelease();
}

void Forklift::TryToRelease() {
    if (!orderCar) return;
    const glm::vec3 spot = orderCar->transform().position() + glm::vec3(0, 0, kCarOffset);
    MoveTo(
        spot, [this] { StartEnumerator(Unload()); }, glm::vec3(0, 180, 0));
}

engine::Routine Forklift::Unload() {
    const ResourcesType type = orderCar->m_ResourcesType;
    // Load takes just the ordered kind, so the total on the forks is also the number of boxes of
    // `type`.
    const int n = GetAllResourcesNum();
    for (int i = 0; i < n; ++i) {
        orderCar->Add(Remove(type));
        // No wait follows the last box: 3 boxes take 1 second.
        if (i + 1 < n) co_await engine::WaitForSeconds{kBoxSeconds};
    }
    // Checked once the forks are empty. An order of 20 takes trips of 8, 8 and 4 if the warehouses
    // can fill each one.
    if (orderCar->IsFull) {
        MoveTo(BirthPoint, {}, glm::vec3(0.0f));
    } else {
        TryToWork();
    }
}

void Forklift::MoveTo(glm::vec3 destination, std::function<void()> callback, glm::vec3 facing) {
    if (!agent || !agent->isOnNavMesh()) {
        engine::Log::Error("Not On NavMesh!");
        return;
    }
    agent->SetStopped(false);
    agent->SetDestination(destination);
    StartEnumerator(Arrive(destination, std::move(callback), facing));
}

engine::Routine Forklift::Arrive(glm::vec3 destination, std::function<void()> callback,
                                 glm::vec3 facing) {
    // The distance covers all three axes, so a height difference counts towards the 0.5 limit too.
    while (glm::distance(transform().position(), destination) > kArriveDistance) {
        co_await engine::NextFrame{};
    }
    agent->SetStopped(true);
    // Braking would carry it on past the spot; it parks where it arrived.
    agent->Warp(transform().position());
    engine::Tweens::Rotate(transform(), facing, kTurnSeconds);
    // The callback waits for the turn to end, so loading starts with the forklift facing its
    // target.
    co_await engine::WaitForSeconds{kTurnSeconds};
    if (callback) callback();
}

glm::vec3 Forklift::GetObjPos(int index) const {
    return DebugPoint ? DebugPoint->GetPos(index) : glm::vec3(0.0f);
}

void Forklift::AddMove(engine::Transform* obj, int index) {
    Capacity::AddMove(obj, index);
    GoodsHop::Start(*obj, StartPoint ? *StartPoint : sceneObject(), GetObjPos(index),
                    DebugPoint ? DebugPoint->GetEulerAngles() : 0.0f);
}

void Forklift::OnOrderRejection(const EvtArgs&) {
    // Routines stop first, or a waiting Load or Unload could resume and move boxes after
    // RemoveAll. Clearing the id keeps MoveTo from stopping a routine that is already gone.
    StopAllRoutines();
    CurrentEnumerator = 0;
    RemoveAll();
    MoveTo(BirthPoint, {}, glm::vec3(0.0f));
}

void Forklift::OnDestroy() {
    StopAllRoutines();
    if (listening_) {
        EvtDispatcher::RemoveListener(Events::OnOrderRejection,
                                      engine::Bind(this, &Forklift::OnOrderRejection));
    }
    listening_ = false;
}
