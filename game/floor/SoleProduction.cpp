// The sole machine.
#include "game/floor/SoleProduction.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "game/floor/FloorGoods.h"
#include "game/floor/FloorLedger.h"
#include "game/floor/Shelf.h"

void SoleProduction::Awake() {
    BaseArea::Awake();
    TriggerPoint = sceneObject().Find("Unlock/TriggerPoint");
}

// The trigger test uses the whole hierarchy, so a hidden parent closes it as well. StartWork hides
// the trigger and OnAnimationStop shows it again after kReopenDelay.
bool SoleProduction::CanTakeRubber() const {
    return IsUnlock() && !IsWork && TriggerPoint && TriggerPoint->activeInHierarchy();
}

bool SoleProduction::OfferRubber(engine::Transform* rubber) {
    if (!rubber || !CanTakeRubber()) return false;
    Add(rubber);
    return true;
}

// The cycle starts even for a null rubber; only the slide needs one. The slide lasts 1.0 s against
// a start delay of 0.8 s, so the rubber is consumed about 0.2 s after that delay ends. Without a
// StartPoint it stays in place for that second.
void SoleProduction::Add(engine::Transform* rubber) {
    StartWork(kStartDelay, nullptr);
    if (!rubber) return;
    if (FloorLedger* ledger = FloorGoods::Ledger()) ledger->Moved(ResourcesType::Rubber);
    rubber->sceneObject().SetParent(nullptr, true);
    const glm::vec3 intake = StartPoint ? StartPoint->transform().position() : rubber->position();
    engine::Tweens::Move(*rubber, intake, kIntakeSeconds).OnComplete([rubber] {
        FloorGoods::Consume(rubber);
    });
}

// The trigger closes before the base starts the cycle, so CanTakeRubber refuses a second rubber at
// once.
void SoleProduction::StartWork(float delay, std::function<void()> callback) {
    if (TriggerPoint) TriggerPoint->SetActive(false);
    BaseArea::StartWork(delay, std::move(callback));
}

void SoleProduction::OnAnimationStep() {
    // The condition stays false while the shelf is full, and also when there is no shelf.
    Wait([this] { return shelf && !shelf->IsFull; });
}

engine::Transform* SoleProduction::Remove() {
    engine::Transform* sole = FloorGoods::Make(ResourcesType::Sole);
    if (!sole) return nullptr;
    // The sole is put at the exit before the shelf gets it, so any move to a slot begins at the
    // machine.
    if (EndPoint) sole->SetPosition(EndPoint->transform().position());
    if (shelf) shelf->Add(sole);
    return sole;
}

void SoleProduction::OnAnimationStop() {
    BaseArea::OnAnimationStop();
    StopWork(kReopenDelay, [this] {
        if (TriggerPoint) TriggerPoint->SetActive(true);
    });
}

void SoleProduction::RegisterContentType() {
    engine::ComponentRegistry::Register<SoleProduction>(
        "SoleProduction", [](SoleProduction& a, const nlohmann::json& f, engine::ContentContext&) {
            a.ShelfID = f.value("ShelfID", a.ShelfID);
        });
}
