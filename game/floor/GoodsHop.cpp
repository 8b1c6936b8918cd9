// The hop of a box into a car or onto the forks.
#include "game/floor/GoodsHop.h"

#include <array>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

void GoodsHop::Start(engine::Transform& box, engine::SceneObject& startPoint, glm::vec3 slot,
                     float yawDegrees) {
    // An earlier tween would compete with the hop for the box's position.
    engine::Tweens::Kill(&box);
    const glm::vec3 from = box.position();
    const glm::vec3 to = startPoint.transform().TransformPoint(slot);
    // From (0, 0, 0) to (4, 2, 0) the middle point is (2, 2, 0).
    const std::array<glm::vec3, 2> way{(from + to) * 0.5f + glm::vec3(0, kRise, 0), to};
    engine::Ref<engine::SceneObject> holder(&startPoint);
    engine::Transform* moved = &box;
    engine::Tweens::Path(box, way, kSeconds, engine::PathShape::CatmullRom)
        .OnComplete([holder, moved, slot, yawDegrees] {
            // The holder can be destroyed during the hop; the box then stays unparented to it,
            // where the arc ended.
            if (!holder) return;
            moved->sceneObject().SetParent(holder.get(), false);
            moved->localPosition = slot;
            moved->SetLocalEulerAngles(glm::vec3(0, yawDegrees, 0));
        });
}
