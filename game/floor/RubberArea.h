// The rubber store beside the plantation: every finished tapping adds one rubber while there
// is room; the truck takes them. Its count is the world's rubber count.
#pragma once

#include "Framework/Events/EvtArg.h"
#include "game/data/Const.h"
#include "game/floor/Capacity.h"
#include "game/floor/CreatObj.h"

class WorldModel;

class RubberArea : public Capacity {
public:
    CreatObj* DebugPoint = nullptr;

    // Fills the store with `count` rubbers and starts listening for tappings.
    void Init(WorldModel& world, int count);

    int MaxResourcesNum() const override { return Const::MaxRubberNum; }
    glm::vec3 GetObjPos(int index) const override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void AddMove(engine::Transform* obj, int index) override;
    void RemoveMove(engine::Transform* obj) override;
    void ChackCapacity() override;

private:
    void OnTreeStateChange(const EvtArgs& args);

    WorldModel* world_ = nullptr;
    bool listening_ = false;
};
