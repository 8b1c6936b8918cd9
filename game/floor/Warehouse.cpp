// A warehouse of finished boxes.
#include "game/floor/Warehouse.h"

#include <cstdio>

#include "engine/content/ComponentRegistry.h"
#include "game/economy/ShelfModel.h"
#include "game/floor/FloorGoods.h"
#include "game/floor/GoodsPlacement.h"

void Warehouse::Awake() {
    Capacity::Awake();
    DebugPoint = FindCreatObj(sceneObject());
    if (engine::SceneObject* label = sceneObject().Find("Scale")) {
        Scale = label->GetComponent<engine::TextMesh>();
    }
    if (engine::SceneObject* path = sceneObject().Find("Spline")) {
        Spline = path->GetComponent<engine::SplinePathComponent>();
    }
}

int Warehouse::ID() const {
    // Reads 0 until Init has stored a model.
    return shelfModel ? shelfModel->ID : 0;
}

void Warehouse::Init(ShelfModel& model) {
    // Stored before any goods are added, because AddMove mirrors counts only when a model is
    // present.
    shelfModel = &model;
    for (int k = 0; k < kResourcesTypeCount; ++k) {
        const auto type = static_cast<ResourcesType>(k);
        // Read once before the loop, since AddMove writes the running count back into the same
        // model. With 5 saved boxes, a limit read afresh on each pass could shrink to 1 after the
        // first box and end the loop early.
        const int count = model.GetResourcesNum(type);
        for (int i = 0; i < count; ++i) Add(FloorGoods::Load(type));
    }
    // Writes the label even when there were no saved goods to add.
    ChackCapacity();
}

glm::vec3 Warehouse::GetObjPos(int index) const {
    return DebugPoint ? DebugPoint->GetPos(index) : glm::vec3(0.0f);
}

void Warehouse::AddMove(engine::Transform* obj, int index) {
    Capacity::AddMove(obj, index);
    const ResourcesType type = FloorGoods::KindOf(*obj);
    // Writes the full count rather than a difference, so the model cannot drift from the stack.
    if (shelfModel) shelfModel->SetResourcesNum(type, GetResourcesNum(type));
    PlaceInSlot(*obj, StartPoint, DebugPoint, index);
}

void Warehouse::RemoveMove(engine::Transform* obj) {
    Capacity::RemoveMove(obj);
    const ResourcesType type = FloorGoods::KindOf(*obj);
    if (shelfModel) shelfModel->SetResourcesNum(type, GetResourcesNum(type));
}

void Warehouse::ChackCapacity() {
    Capacity::ChackCapacity();
    if (Scale) {
        // Two ints of up to 11 characters, the slash and the terminator need 24 bytes at most.
        char text[32];
        std::snprintf(text, sizeof text, "%d/%d", GetAllResourcesNum(), MaxResourcesNum());
        Scale->SetText(text);
    }
}

void Warehouse::RegisterContentType() {
    engine::ComponentRegistry::Register<Warehouse>("Warehouse");
}
