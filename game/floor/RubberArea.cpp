// The rubber store: one rubber per tapping, capped at the store's capacity.
#include "game/floor/RubberArea.h"

#include "Framework/Events/EvtDispatcher.h"
#include "game/economy/WorldModel.h"
#include "game/floor/FloorGoods.h"

void RubberArea::Awake() {
    Capacity::Awake();
    if (engine::SceneObject* grid = sceneObject().Find("DebugPoint")) {
        DebugPoint = grid->GetComponent<CreatObj>();
    }
}

void RubberArea::Init(WorldModel& world, int count) {
    world_ = &world;
    // Saved rubbers come in through Load, newly tapped ones through Make. `count` is a copy, so
    // count updates written to the world during the refill do not change the loop.
    for (int i = 0; i < count; ++i) Add(FloorGoods::Load(ResourcesType::Rubber));
    if (!listening_) {
        EvtDispatcher::AddListener(Events::OnTreeStateChange,
                                   engine::Bind(this, &RubberArea::OnTreeStateChange));
        listening_ = true;
    }
}

// Without a DebugPoint grid each index gives the same zero position.
glm::vec3 RubberArea::GetObjPos(int index) const {
    return DebugPoint ? DebugPoint->GetPos(index) : glm::vec3(0.0f);
}

void RubberArea::OnTreeStateChange(const EvtArgs& args) {
    // Only a change to state 1, a finished tapping, yields a rubber. When the store is full no
    // rubber is made at all, so that tapping adds nothing.
    if (args.empty() || args[0].Int() != 1 || IsFull) return;
    Add(FloorGoods::Make(ResourcesType::Rubber));
}

void RubberArea::AddMove(engine::Transform* obj, int index) {
    Capacity::AddMove(obj, index);
    // The parent is set before the local position, since that position is relative to StartPoint,
    // or to the store itself without one.
    obj->sceneObject().SetParent(StartPoint ? StartPoint : &sceneObject(), false);
    obj->localPosition = GetCurrentPos(false);
}

void RubberArea::RemoveMove(engine::Transform* obj) {
    obj->sceneObject().SetParent(nullptr, true);
}

void RubberArea::ChackCapacity() {
    Capacity::ChackCapacity();
    // Before Init there is no world to write to; afterwards the world's rubber count follows the
    // list.
    if (world_) world_->SetRubber(GetAllResourcesNum());
}

void RubberArea::OnDestroy() {
    if (listening_) {
        EvtDispatcher::RemoveListener(Events::OnTreeStateChange,
                                      engine::Bind(this, &RubberArea::OnTreeStateChange));
    }
    listening_ = false;
}
