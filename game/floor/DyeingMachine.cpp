// The dyeing machine.
#include "game/floor/DyeingMachine.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "game/floor/FloorGoods.h"

// Takes shoes in, consumes them when the clip starts and makes new dyed goods for the output.
// tempTra holds the shoes only between Add and OnAnimationStart. The step event waits for output
// room, and HandOver runs once the dyed shoes have finished sliding.
void DyeingMachine::Add(engine::Transform* shoes) {
    if (!shoes) return;
    tempTra = shoes;
    shoes->sceneObject().SetParent(nullptr, true);
    if (StartPoint)
        engine::Tweens::Move(*shoes, StartPoint->transform().position(), kIntakeSeconds);
    StartWork(0.0f, nullptr);
}

void DyeingMachine::OnAnimationStart() {
    if (!tempTra) return;
    FloorGoods::Consume(tempTra);
    // Cleared with the consumed goods, so a repeated start event returns early.
    tempTra = nullptr;
}

void DyeingMachine::OnAnimationStep() {
    Wait([this] { return OutputHasRoom(); });
}

engine::Transform* DyeingMachine::Remove() {
    engine::Transform* dyed = FloorGoods::Make(ResourcesType::DyedShoes);
    if (!dyed) return nullptr;
    // Reached only when goods were made; a null from Make leaves the output state untouched.
    OutputReleased();
    const glm::vec3 from = EndPoint ? EndPoint->transform().position() : transform().position();
    dyed->SetPosition(from);
    engine::Tweens::Move(*dyed, from + glm::vec3(0, 0, -kSlideDistance), kSlideSeconds)
        .OnComplete([this, dyed] { HandOver(dyed); });
    return dyed;
}

void DyeingMachine::OnAnimationStop() {
    HandOverArea::OnAnimationStop();
    StopWork(kReopenDelay, nullptr);
}

void DyeingMachine::RegisterContentType() {
    engine::ComponentRegistry::Register<DyeingMachine>(
        "DyeingMachine", [](DyeingMachine& a, const nlohmann::json& f, engine::ContentContext&) {
            a.ShelfID = f.value("ShelfID", a.ShelfID);
        });
}
