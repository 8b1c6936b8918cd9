// A shelf between two production steps.
#include "game/floor/Shelf.h"

#include "engine/content/ComponentRegistry.h"
#include "game/economy/ShelfModel.h"
#include "game/floor/FloorContent.h"
#include "game/floor/FloorGoods.h"
#include "game/floor/GoodsPlacement.h"

void Shelf::Awake() {
    Capacity::Awake();
    DebugPoint = FindCreatObj(sceneObject());
}

int Shelf::ID() const {
    return shelfModel ? shelfModel->ID : 0;
}

// The model is stored first because ChackCapacity writes to it. The count is read once, before the
// first good is added, so later writes to the model cannot change the number of passes; a count of
// zero adds nothing.
void Shelf::Init(ShelfModel& model) {
    shelfModel = &model;
    const int count = model.GetResourcesNum(resourcesType);
    for (int i = 0; i < count; ++i) Add(FloorGoods::Load(resourcesType));
    ChackCapacity();
}

glm::vec3 Shelf::GetObjPos(int index) const {
    return DebugPoint ? DebugPoint->GetPos(index) : glm::vec3(0.0f);
}

void Shelf::AddMove(engine::Transform* obj, int index) {
    Capacity::AddMove(obj, index);
    PlaceInSlot(*obj, StartPoint, DebugPoint, index);
}

// Runs the base check, then writes the shelf's total to the model under its own kind. Before Init
// there is no model, and only the base part runs.
void Shelf::ChackCapacity() {
    Capacity::ChackCapacity();
    if (shelfModel) shelfModel->SetResourcesNum(resourcesType, GetAllResourcesNum());
}

void Shelf::RegisterContentType() {
    engine::ComponentRegistry::Register<Shelf>(
        "Shelf", [](Shelf& s, const nlohmann::json& f, engine::ContentContext& ctx) {
            s.resourcesType = FloorContent::ReadKind(f, "resourcesType", s.resourcesType, ctx);
        });
}
