// Putting a good into slot `index` of a holder's grid, as every stacking holder does.
#pragma once

#include "engine/core/SceneObject.h"
#include "game/floor/CreatObj.h"

// The "DebugPoint" slot grid of a holder, or null.
inline CreatObj* FindCreatObj(const engine::SceneObject& holder) {
    engine::SceneObject* grid = holder.Find("DebugPoint");
    return grid ? grid->GetComponent<CreatObj>() : nullptr;
}

// Parents `good` to `startPoint` at the grid's slot position, turned by the grid's angle about
// the vertical axis. A holder without a start point or grid keeps the good at its own origin.
inline void PlaceInSlot(engine::Transform& good, engine::SceneObject* startPoint,
                        const CreatObj* grid, int index) {
    if (startPoint) good.sceneObject().SetParent(startPoint, false);
    good.localPosition = grid ? grid->GetPos(index) : glm::vec3(0.0f);
    good.SetLocalEulerAngles(glm::vec3(0.0f, grid ? grid->GetEulerAngles() : 0.0f, 0.0f));
}
