// The truck's loop, its loading and its unloading.
#include "game/floor/Truck.h"

#include <array>

#include "Framework/Events/EvtDispatcher.h"
#include "engine/content/ComponentRegistry.h"
#include "game/data/Const.h"
#include "game/floor/PathManager.h"
#include "game/floor/RotaryBelt.h"
#include "game/floor/RubberArea.h"
#include "game/util/SceneObjectExtension.h"

namespace {
const glm::vec3 kUp(0, 1, 0);
}

Truck::Truck() : WorkTime(Const::TruckWorkTime) {}

void Truck::Awake() {
    Capacity::Awake();
    TargetTra = sceneObject().Find("TargetPos");
    // Read before any tween moves the grabber. ReturnGrabber uses it as the resting place, in
    // local space so that it stays right while the truck drives.
    if (TargetTra) DefaultTargetPos = TargetTra->transform().localPosition;
    if (engine::SceneObject* grid = sceneObject().Find("DebugPoint")) {
        DebugPoint = grid->GetComponent<CreatObj>();
    }
    follower = GetComponent<engine::PathFollower>();
    // With a loop from the content fields the follower keeps its present position. Otherwise Init
    // looks the path up and starts it at 0.
    if (follower && loop) follower->SetPath(loop, follower->position());
    Drive(0);
}

void Truck::Init(RubberArea& store, RotaryBelt& belt, int count) {
    store_ = &store;
    belt_ = &belt;
    // A loop set by the content fields wins over the shared path.
    if (!loop && PathManager::Inst) loop = PathManager::Inst->GetPath(PathType::TruckPath);
    if (follower && loop && !follower->path()) follower->SetPath(loop, 0);
    (void)count;  // the bed's load is not saved: the truck always starts empty
    // Keeps a second Init from registering the same handler twice, which would run TryToWork twice
    // per change.
    if (!listening_) {
        EvtDispatcher::AddListener(Events::OnRubberNumChange,
                                   engine::Bind(this, &Truck::OnRubberNumChange));
        listening_ = true;
    }
    TryToWork();
}

void Truck::Drive(float speed) {
    if (follower) follower->speed = speed;
}

// Stops first and drives off only if the store holds rubber and WorkTime is above zero. IsWork
// stays true through the stops for loading and unloading, and it turns false only here, when there
// is no reason to drive.
void Truck::TryToWork() {
    Drive(0);
    if (store_ && !store_->IsNull && WorkTime > 0) {
        IsWork = true;
        Drive(kDriveSpeed);
    } else {
        IsWork = false;
    }
}

void Truck::ColliderCB() {
    WorkTime = Const::TruckWorkTime;
    TryToWork();
}

void Truck::OnRubberNumChange(const EvtArgs&) {
    // Only a parked truck reacts. Without the test, a rubber change during loading or unloading
    // would send the truck away from its stop.
    if (!IsWork) TryToWork();
}

void Truck::OnTriggerEnter(engine::Component& other) {
    const std::string& name = other.sceneObject().name();
    if (name == "StartPoint") {
        TryToWork();
    } else if (name == "AddPoint") {
        Drive(0);
        TryToGetRubber();
    } else if (name == "RemovePoint") {
        Drive(0);
        // One unloading routine at a time: two would steer the same grabber and share grabbed_.
        if (unloading_) StopRoutine(unloading_);
        unloading_ = StartRoutine(Unload());
    }
}

void Truck::Update() {
    if (!follower || !follower->path()) return;
    // The loop is closed: past its end the truck goes round again.
    if (follower->atEnd()) follower->SetPosition(0);
    const glm::vec3 heading =
        follower->path()->worldPath().DirectionAtDistance(follower->position());
    // A standing truck keeps its facing, and a purely vertical heading gives no direction in the
    // XZ plane to turn to.
    if (follower->speed > 0 && (heading.x != 0 || heading.z != 0)) {
        SceneObjectExtension::LookAtXZ(transform(), transform().position() + heading);
    }
}

// Loads one rubber per round as a chain of tween callbacks: move over the store, take a rubber,
// carry it to the bed, add it and call this method again. The chain ends when the bed is full or
// the store is empty, and the truck then drives on.
void Truck::TryToGetRubber() {
    if (!TargetTra || !store_) return;
    // A rubber in the grabber's hand goes first (killing its move would leave it hanging there);
    // its arrival asks again.
    if (grabbed_) return;
    engine::Transform& grabber = TargetTra->transform();
    if (IsFull || store_->IsNull) {
        ReturnGrabber();
        Drive(kDriveSpeed);
        return;
    }
    // Drops a move still under way, such as the return home, so that two tweens never pull the
    // grabber in different directions.
    engine::Tweens::Kill(&grabber);
    engine::Tweens::Move(grabber, store_->GetCurrentPos(true) + kUp * Const::RubberH,
                         Const::TruckGrabTime)
        .OnComplete([this] {
            // The store was tested before the move began and can be empty by now. Asking again
            // then takes the branch that sends the grabber home and the truck onward.
            engine::Transform* rubber = store_->Remove(ResourcesType::Rubber);
            if (!rubber) {
                TryToGetRubber();
                return;
            }
            engine::Transform& arm = TargetTra->transform();
            rubber->sceneObject().SetParent(TargetTra, false);
            // The grabber stopped one RubberH above the rubber, so hanging it one RubberH below
            // keeps it where it lay. With an upright, unscaled grabber at height y + RubberH, the
            // rubber is at y again.
            rubber->localPosition = glm::vec3(0, -Const::RubberH, 0);
            grabbed_ = 1;
            const std::array<glm::vec3, 1> to{GetNextPos(true) + kUp * Const::RubberH};
            engine::Tweens::Path(arm, to, Const::TruckGrabTime, engine::PathShape::Linear)
                .OnComplete([this, rubber] {
                    // Cleared before the next request, because TryToGetRubber returns at once
                    // while a rubber is held.
                    grabbed_ = 0;
                    Add(rubber);
                    TryToGetRubber();
                });
        });
}

// May be called every frame, as Unload does while the belt is full: a return already running is
// left alone, and a grabber at its resting place starts no new tween.
void Truck::ReturnGrabber() {
    if (!TargetTra || grabberReturn_.IsActive()) return;
    engine::Transform& grabber = TargetTra->transform();
    if (grabber.localPosition == DefaultTargetPos) return;
    engine::Tweens::Kill(&grabber);
    grabberReturn_ = engine::Tweens::LocalMove(grabber, DefaultTargetPos, Const::TruckGrabTime);
}

// Moves the bed's rubbers to the belt one step at a time and drives off once the bed is empty.
// With a belt that never fills, six rubbers take six waits of 1.26 s, so the truck leaves after
// about 7.6 s.
engine::Routine Truck::Unload() {
    while (true) {
        // A long frame can bring the next step before the last rubber reached the belt.
        if (grabbed_) {
            co_await engine::NextFrame{};
            continue;
        }
        if (IsNull) {
            ReturnGrabber();
            Drive(kDriveSpeed);
            // Cleared before the routine ends, so the next "RemovePoint" does not try to stop a
            // routine that has already finished.
            unloading_ = 0;
            co_return;
        }
        // Polls once per frame until the belt has room. The truck stays stopped meanwhile, since
        // only the empty-bed branch starts it.
        if (!belt_ || belt_->IsFull) {
            ReturnGrabber();
            co_await engine::NextFrame{};
            continue;
        }
        engine::Transform& grabber = TargetTra->transform();
        engine::Tweens::Kill(&grabber);
        engine::Tweens::Move(grabber, GetCurrentPos(true) + kUp * Const::RubberH,
                             Const::TruckGrabTime)
            .OnComplete([this] {
                engine::Transform* rubber = Remove(ResourcesType::Rubber);
                if (!rubber) return;
                rubber->sceneObject().SetParent(TargetTra, false);
                rubber->localPosition = glm::vec3(0, -Const::RubberH, 0);
                // Set from pick-up until arrival. The loop above waits on it, because a new step
                // would kill the carrying tween and its callback would never hand the rubber over.
                grabbed_ = 1;
                const std::array<glm::vec3, 1> to{belt_->GetEnterPos()};
                engine::Tweens::Path(TargetTra->transform(), to, Const::TruckGrabTime,
                                     engine::PathShape::Linear)
                    .OnComplete([this, rubber] {
                        grabbed_ = 0;
                        ++delivered_;
                        belt_->Add(rubber);
                    });
            });
        // The tweens run on their own, and this wait only spaces the steps.
        co_await engine::WaitForSeconds{kUnloadStepSeconds};
    }
}

glm::vec3 Truck::GetObjPos(int index) const {
    return DebugPoint ? DebugPoint->GetPos(index) : glm::vec3(0.0f);
}

void Truck::AddMove(engine::Transform* obj, int index) {
    Capacity::AddMove(obj, index);
    // The parent changes first because the slot position is local to it. As a child of the bed,
    // the rubber then travels with the truck.
    obj->sceneObject().SetParent(StartPoint ? StartPoint : &sceneObject(), false);
    obj->localPosition = GetObjPos(index);
}

void Truck::RemoveMove(engine::Transform* obj) {
    // Detaching keeps the world position, so the rubber stays in place until the grabber takes it
    // as a child.
    obj->sceneObject().SetParent(nullptr, true);
}

void Truck::OnDestroy() {
    // Ends an unloading in progress before the listener, which is bound to this object, is taken
    // off.
    StopAllRoutines();
    if (listening_) {
        EvtDispatcher::RemoveListener(Events::OnRubberNumChange,
                                      engine::Bind(this, &Truck::OnRubberNumChange));
    }
    listening_ = false;
}

void Truck::RegisterContentType() {
    engine::ComponentRegistry::Register<Truck>("Truck", [](Truck& t, const nlohmann::json& f,
                                                           engine::ContentContext& ctx) {
        if (auto* loop = ctx.FieldComponent<engine::SplinePathComponent>(f, "path", "SplinePath")) {
            t.loop = loop;
        }
    });
}
