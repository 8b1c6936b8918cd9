// A shelf between two production steps: one kind of goods, mirrored into its saved shelf model.
//
// Content type "Shelf": {"resourcesType": "Sole"}. Children: "StartPoint" (origin of the stack),
// "DebugPoint" (the CreatObj slot grid), "Visual" (its look; no behaviour reads it).
#pragma once

#include "game/floor/Capacity.h"
#include "game/floor/CreatObj.h"

class ShelfModel;

class Shelf : public Capacity {
public:
    using Capacity::Init;
    static constexpr int kCapacity = 20;
    ResourcesType resourcesType = ResourcesType::Sole;
    ShelfModel* shelfModel = nullptr;
    CreatObj* DebugPoint = nullptr;

    int ID() const;
    // Stores the model and adds as many goods of the shelf's kind as the model counts.
    void Init(ShelfModel& model);
    int MaxResourcesNum() const override { return kCapacity; }
    glm::vec3 GetObjPos(int index) const override;

    static void RegisterContentType();

protected:
    void Awake() override;
    void AddMove(engine::Transform* obj, int index) override;
    void ChackCapacity() override;
};
