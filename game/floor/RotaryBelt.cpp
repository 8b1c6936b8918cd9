// Rubbers onto the belt path, round it, and off it into a machine.
#include "game/floor/RotaryBelt.h"

#include <algorithm>

#include "engine/spline/PathFollower.h"
#include "engine/tween/Tween.h"
#include "game/data/Const.h"
#include "game/economy/WorldModel.h"
#include "game/floor/FloorGoods.h"
#include "game/floor/Rubber.h"

void RotaryBelt::Awake() {
    Capacity::Awake();
    EnterPoint = sceneObject().Find("EnterPoint");
}

void RotaryBelt::Init(WorldModel& world, engine::SplinePathComponent* path, int count) {
    world_ = &world;
    spline = path;
    // A negative count is treated as 0. The field is set before the routine starts, so savedCount
    // is right from the first moment.
    refillLeft_ = count > 0 ? count : 0;
    if (refillLeft_ > 0) StartRoutine(Refill(refillLeft_));
}

engine::Routine RotaryBelt::Refill(int count) {
    for (int i = 0; i < count; ++i) {
        engine::Transform* rubber = FloorGoods::Load(ResourcesType::Rubber);
        if (rubber && spline) rubber->SetPosition(spline->FirstPoint());
        // Moves one rubber from pending to placed: of 5 saved, 4 are pending and 1 is on the belt
        // after the first pass. Lowering it before Add keeps a save made during Add from counting
        // that rubber twice.
        --refillLeft_;
        Add(rubber);
        co_await engine::WaitForSeconds{kRefillGap};
    }
}

glm::vec3 RotaryBelt::GetEnterPos() const {
    const glm::vec3 at = EnterPoint ? EnterPoint->transform().position() : transform().position();
    return at + glm::vec3(0, Const::RubberH, 0);
}

// Matches by transform address; an object not on the list changes nothing, neither the taken count
// nor the saved one.
void RotaryBelt::Remove(engine::Transform* obj) {
    auto it = std::find_if(Resources.begin(), Resources.end(),
                           [obj](const BaseObj* r) { return &r->transform() == obj; });
    if (it == Resources.end()) return;
    Resources.erase(it);
    ++taken_;
    ChackCapacity();
}

void RotaryBelt::AddMove(engine::Transform* obj, int index) {
    Capacity::AddMove(obj, index);
    obj->sceneObject().SetParent(nullptr, true);
    Rubber* rubber = obj->sceneObject().AddComponent<Rubber>();
    rubber->taken = [this, obj] { Remove(obj); };
    // A follower the rubber already has keeps its own speed; only a new one gets the belt's speed.
    engine::PathFollower* follower = obj->sceneObject().GetComponent<engine::PathFollower>();
    if (!follower) {
        follower = obj->sceneObject().AddComponent<engine::PathFollower>();
        follower->speed = Const::RotaryBeltSpeed;
    }
    // Drops any earlier path so that it does not pull against the tween to the belt's first point.
    follower->ClearPath();
    if (!spline) return;
    engine::Tweens::Move(*obj, spline->FirstPoint(), kOntoPathSeconds).OnComplete([this, follower] {
        // A machine may take the rubber during the half-second tween, which destroys its Rubber
        // component. The check then keeps it from being put back on the belt's path.
        if (follower->GetComponent<Rubber>()) follower->SetPath(spline, 0);
    });
}

void RotaryBelt::Update() {
    if (!spline || Resources.empty()) return;
    // "ResinPath" is a closed loop: a rubber no machine took goes round again.
    const float end = spline->length();
    // On a path of length 12, a follower at 12 or beyond goes back to 0. Rubbers still tweening
    // have no path yet and are skipped.
    for (BaseObj* r : Resources) {
        auto* follower = r->GetComponent<engine::PathFollower>();
        if (follower && follower->path() && follower->position() >= end) follower->SetPosition(0);
    }
}

void RotaryBelt::ChackCapacity() {
    Capacity::ChackCapacity();
    // Saves savedCount, not the list size; otherwise a save in mid-refill would lose the rubbers
    // still to come.
    if (world_) world_->SetRotaryBeltRubber(savedCount());
}
