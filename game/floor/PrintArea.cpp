// The print area.
#include "game/floor/PrintArea.h"

#include "engine/content/ComponentRegistry.h"
#include "game/floor/FloorGoods.h"
#include "game/floor/PathRide.h"
#include "game/util/ToolManager.h"

namespace {
engine::SplinePathComponent* PathAt(engine::SceneObject& area, const char* name) {
    engine::SceneObject* child = area.Find(name);
    return child ? child->GetComponent<engine::SplinePathComponent>() : nullptr;
}
}  // namespace

void PrintArea::Awake() {
    HandOverArea::Awake();
    EnterPath = PathAt(sceneObject(), "EnterPath");
    LeavePath = PathAt(sceneObject(), "LeavePath");
}

// The ride time is path length over follower speed, so 6 units at speed 2 take 3 seconds. It is 0
// without a path or follower. StartWork receives it together with the callback that consumes the
// sole.
void PrintArea::Add(engine::Transform* sole) {
    if (!sole) return;
    const float ride = PathRide::Start(*sole, EnterPath);
    StartWork(ride, [sole] { FloorGoods::Consume(sole); });
}

void PrintArea::OnAnimationStop() {
    HandOverArea::OnAnimationStop();
    // Waiting on OutputHasRoom ties the next step to space on the output side.
    Wait([this] { return OutputHasRoom(); });
}

engine::Transform* PrintArea::Remove() {
    StopWork(0.0f, nullptr);
    engine::Transform* shoes = FloorGoods::Make(ResourcesType::Shoes);
    // When no shoes could be made, neither OutputReleased nor a hand-over follows.
    if (!shoes) return nullptr;
    OutputReleased();
    const float ride = PathRide::Start(*shoes, LeavePath);
    // The shoes are returned at once, but the receiver gets them only when the ride is over. Their
    // path is cleared first, so the follower no longer steers them once they are carried.
    StartRoutine(ToolManager::IDoAction(ride, [this, shoes] {
        PathRide::End(*shoes);
        HandOver(shoes);
    }));
    return shoes;
}

void PrintArea::RegisterContentType() {
    engine::ComponentRegistry::Register<PrintArea>(
        "PrintArea", [](PrintArea& a, const nlohmann::json& f, engine::ContentContext&) {
            a.ShelfID = f.value("ShelfID", a.ShelfID);
        });
}
