// Keeps the camera at a fixed offset from a followed object, every physics step: halfway there
// each step when `smooth`, else exactly there. `Inst` is the last one created.
//
// Content type "CameraFollow": {"player": path, "offset": [x, y, z], "smooth": bool}.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class CameraFollow : public engine::Component {
public:
    static inline CameraFollow* Inst = nullptr;

    engine::Ref<engine::SceneObject> player;
    glm::vec3 offset{0.0f};
    bool smooth = true;
    bool IsStop = false;
    engine::RoutineId BehaviorIEnumerator = 0;

    glm::vec3 GetOffset() const { return offset; }
    // Stops the running follow routine, if any, and starts `routine` in its place.
    void StartIEnumerator(engine::Routine routine);
    // One physics step of following (what FixedUpdate does).
    void Step();

    static void RegisterContentType();

protected:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override { Step(); }
};
