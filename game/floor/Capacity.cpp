// The goods holder shared by shelves, warehouses, stores, vehicles and the belt.
#include "game/floor/Capacity.h"

#include "engine/tween/Tween.h"
#include "game/floor/FloorGoods.h"

// Holds goods as a stack whose list position is also the slot number: Add appends, and Remove
// takes the newest good of a kind. Both end in ChackCapacity, which renews the full and empty
// flags and calls their hooks.
void Capacity::Awake() {
    StartPoint = sceneObject().Find("StartPoint");
}

// A null, untagged or surplus object is refused without notice and stays with the caller.
void Capacity::Add(engine::Transform* obj) {
    if (!obj || GetAllResourcesNum() >= MaxResourcesNum()) return;
    BaseObj* tag = obj->sceneObject().GetComponent<BaseObj>();
    if (!tag) return;
    Resources.push_back(tag);
    AddMove(obj, GetAllResourcesNum() - 1);
    ChackCapacity();
}

engine::Transform* Capacity::Remove(ResourcesType type) {
    for (auto it = Resources.rbegin(); it != Resources.rend(); ++it) {
        if ((*it)->resourcesType != type) continue;
        engine::Transform* obj = &(*it)->transform();
        // A reverse iterator's base() lies one element further on. For a match at index 1,
        // it.base() is index 2 and std::next(it).base() is index 1, the one to erase.
        Resources.erase(std::next(it).base());
        RemoveMove(obj);
        ChackCapacity();
        return obj;
    }
    return nullptr;
}

// The goods come back newest first.
std::vector<engine::Transform*> Capacity::RemoveAll(ResourcesType type) {
    std::vector<engine::Transform*> taken;
    while (engine::Transform* obj = Remove(type)) taken.push_back(obj);
    return taken;
}

void Capacity::RemoveAll() {
    while (!Resources.empty()) {
        engine::Transform* obj = &Resources.back()->transform();
        Resources.pop_back();
        ChackCapacity();
        // Used up only after leaving the list, so the hooks do not meet a consumed good.
        FloorGoods::Consume(obj);
    }
}

glm::vec3 Capacity::SlotPos(int index, bool world) const {
    glm::vec3 local = GetObjPos(index);
    if (!world) return local;
    const engine::Transform& origin = StartPoint ? StartPoint->transform() : transform();
    return origin.TransformPoint(local);
}

// Needs at least one good, since an empty holder would ask for slot -1.
glm::vec3 Capacity::GetCurrentPos(bool world) const {
    return SlotPos(GetAllResourcesNum() - 1, world);
}

glm::vec3 Capacity::GetNextPos(bool world) const {
    return SlotPos(GetAllResourcesNum(), world);
}

int Capacity::GetResourcesNum(ResourcesType type) const {
    int n = 0;
    for (const BaseObj* r : Resources) n += r->resourcesType == type ? 1 : 0;
    return n;
}

void Capacity::AddMove(engine::Transform* obj, int index) {
    engine::Tweens::Kill(obj);
}

// The hooks run on each check that finds the holder full or empty, not just when that changes.
void Capacity::ChackCapacity() {
    IsFull = GetAllResourcesNum() >= MaxResourcesNum();
    IsNull = Resources.empty();
    if (IsFull) CapacityFull();
    if (IsNull) CapacityNull();
}
