// One rubber tree on a plantation plot: intact (0), tapped (1) or regrowing (2).
//
// Children, in order: "State1", "State2", "State3"; "State3" holds the look of the first 3 s of
// regrowth and the look after it.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class WorldModel;

class TreeObj : public engine::Component {
public:
    static constexpr float kFirstLookSeconds = 3;
    static constexpr float kSpiralWorkerOffset = 1.3f;
    static constexpr float kRepairWorkerOffset = 1.73f;

    int CurrentState = 0;
    // Reserved by a worker or being worked.
    bool IsWork = false;
    int AreaID = 0;
    int Index = 0;

    // Binds the tree to plot `areaId` of `world` and shows `state`; a tree in state 2 starts
    // regrowing at once.
    void Init(WorldModel& world, int areaId, int index, int state);
    // Starts the change to the next state, which happens `seconds` of game time from now; the
    // world model is told then.
    void ChangeState(float seconds);
    // Where a spiral (tapping) worker or a repair worker stands to work this tree.
    glm::vec3 SpiralWorkerPos() const;
    glm::vec3 RepairWorkerPos() const;
    // Whether a state change is under way.
    bool IsChanging() const { return changeLeft_ > 0; }

protected:
    void Awake() override;
    void Update() override;

private:
    void SetState(int state);
    void ShowOnly(engine::SceneObject* parent, int index);
    void FinishChange();

    WorldModel* world_ = nullptr;
    engine::SceneObject* state3_ = nullptr;
    float changeLeft_ = 0;     // seconds until the state advances; 0 when none is due
    float firstLookLeft_ = 0;  // seconds until "State3" shows its second look
};
