// A rubber's hand-over from the belt to a sole machine.
#include "game/floor/Rubber.h"

#include "engine/physics/BoxCollider.h"
#include "engine/spline/PathFollower.h"
#include "game/floor/SoleProduction.h"

void Rubber::Awake() {
    box_ = sceneObject().AddComponent<engine::BoxCollider>();
    box_->isTrigger = true;
    box_->size = glm::vec3(kTriggerSize);
}

void Rubber::OnTriggerEnter(engine::Component& other) {
    if (other.sceneObject().name() != "TriggerPoint") return;
    SoleProduction* machine = other.sceneObject().GetComponentInParent<SoleProduction>();
    // A busy machine leaves the rubber riding, so it can be offered again at a later trigger.
    if (!machine || !machine->CanTakeRubber()) return;
    // The belt drops the rubber from its list before the machine adds it, so two holders never
    // count it at once. Clearing the callback prevents a second call.
    if (taken) taken();
    taken = nullptr;
    if (auto* follower = GetComponent<engine::PathFollower>()) follower->ClearPath();
    if (box_) engine::Destroy(box_);
    box_ = nullptr;
    engine::Destroy(this);
    machine->Add(&transform());
}
