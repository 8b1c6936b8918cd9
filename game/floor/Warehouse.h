// A warehouse of finished boxes: stacks them, mirrors the count of each kind into its shelf
// model and shows "count/capacity" on its label.
//
// Content type "Warehouse": {}. Children: "StartPoint", "DebugPoint" (slot grid), "Scale" (the
// TextMesh label), "Spline" (the path new boxes ride in on), "Visual" (its look).
#pragma once

#include "engine/render/TextMesh.h"
#include "engine/spline/SplinePathComponent.h"
#include "game/data/Const.h"
#include "game/floor/Capacity.h"
#include "game/floor/CreatObj.h"

class ShelfModel;

class Warehouse : public Capacity {
public:
    using Capacity::Init;
    ShelfModel* shelfModel = nullptr;
    CreatObj* DebugPoint = nullptr;
    engine::TextMesh* Scale = nullptr;
    engine::SplinePathComponent* Spline = nullptr;
    // Boxes on their way in along the spline: their slots are taken already.
    int reserved = 0;

    int ID() const;
    // Stores the model and adds the saved goods of every kind, in declaration order.
    void Init(ShelfModel& model);
    int MaxResourcesNum() const override { return Const::WarehouseMaxResourcesNum; }
    glm::vec3 GetObjPos(int index) const override;
    // Free slots not promised to a box on its way.
    int FreeForNewBoxes() const { return GetEmptyNum() - reserved; }

    static void RegisterContentType();

protected:
    void Awake() override;
    void AddMove(engine::Transform* obj, int index) override;
    void RemoveMove(engine::Transform* obj) override;
    void ChackCapacity() override;
};
