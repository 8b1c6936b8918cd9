/*
 * On waking, reuses the object's event trigger or adds one, then gives it the pointer-down entry
 * that catches presses.
 */
#include "Framework/UI/BlockInput.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/EventTrigger.h"

namespace Kestrel {

void BlockInput::Awake() {
    auto* trigger = GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = sceneObject().AddComponent<engine::EventTrigger>();
    trigger->Entry(engine::PointerEventKind::Down);
}

}  // namespace Kestrel
