// A tree's states, their looks and the timed change between them.
#include "game/floor/TreeObj.h"

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/data/Const.h"
#include "game/economy/WorldModel.h"

void TreeObj::Awake() {
    if (!state3_) state3_ = sceneObject().Find("State3");
}

void TreeObj::Init(WorldModel& world, int areaId, int index, int state) {
    // The trees of a locked plot are inactive, so Awake has not run yet.
    if (!state3_) state3_ = sceneObject().Find("State3");
    world_ = &world;
    AreaID = areaId;
    Index = index;
    CurrentState = state;
    SetState(state);
}

void TreeObj::ShowOnly(engine::SceneObject* parent, int index) {
    if (!parent) return;
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        parent->GetChild(i)->SetActive(static_cast<int>(i) == index);
    }
}

void TreeObj::SetState(int state) {
    ShowOnly(&sceneObject(), state);
    if (state == 0 && state3_) {
        // The growth tween may still have its last frame to run.
        engine::Tweens::Kill(&state3_->transform());
        state3_->transform().localScale = glm::vec3(Const::TreeStartScale);
    }
    if (state == 2) {
        ShowOnly(state3_, 0);
        firstLookLeft_ = kFirstLookSeconds;
        ChangeState(Const::TreeGrowthTime);
    }
}

void TreeObj::ChangeState(float seconds) {
    if (CurrentState == 2 && state3_) {
        engine::Tweens::Scale(state3_->transform(), glm::vec3(1.0f), seconds);
    } else if (engine::SceneObject* shown = sceneObject().GetChild(CurrentState)) {
        shown->SetActive(false);
    }
    // A change already due keeps its own end: a worker never starts a tree that is changing.
    changeLeft_ = seconds > 0 ? seconds : 1e-6f;
}

void TreeObj::Update() {
    const float dt = engine::Time::deltaTime();
    if (firstLookLeft_ > 0 && (firstLookLeft_ -= dt) <= 0) ShowOnly(state3_, 1);
    if (changeLeft_ > 0 && (changeLeft_ -= dt) <= 0) FinishChange();
}

void TreeObj::FinishChange() {
    changeLeft_ = 0;
    CurrentState = (CurrentState + 1) % 3;
    SetState(CurrentState);
    IsWork = false;
    if (world_) world_->CurrentTreeState(AreaID, Index);
}

glm::vec3 TreeObj::SpiralWorkerPos() const {
    return transform().position() - glm::vec3(kSpiralWorkerOffset, 0, 0);
}

glm::vec3 TreeObj::RepairWorkerPos() const {
    return transform().position() - glm::vec3(kRepairWorkerOffset, 0, 0);
}
