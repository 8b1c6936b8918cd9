// A bounded, ordered stack of goods on the floor with a slot layout; subclasses place the goods.
#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/economy/ResourcesType.h"
#include "game/floor/BaseObj.h"

class Capacity : public engine::Component {
public:
    // held count >= capacity / held count == 0; kept by ChackCapacity.
    bool IsFull = false;
    bool IsNull = true;
    // Held goods, oldest first.
    std::vector<BaseObj*> Resources;
    // Child "StartPoint": origin of the slot layout.
    engine::SceneObject* StartPoint = nullptr;

    // Fills the holder from a saved count; nothing in the base.
    virtual void Init(int count) {}
    virtual int MaxResourcesNum() const { return 0; }
    // Local position of slot `index` relative to StartPoint.
    virtual glm::vec3 GetObjPos(int index) const { return glm::vec3(0.0f); }

    // Stores the object if there is room; a full holder leaves it where it is, untracked.
    void Add(engine::Transform* obj);
    // The most recently added object of `type`, taken out; null when none is held.
    engine::Transform* Remove(ResourcesType type);
    // Takes out every held object of `type`, last first, each through RemoveMove and the re-check;
    // the objects stay out of the pool, in the returned list (last taken first).
    std::vector<engine::Transform*> RemoveAll(ResourcesType type);
    // Takes out every held object, last first, and returns each to the goods pool.
    void RemoveAll();
    // Position of the slot of the last held object; `world` applies StartPoint's transform.
    glm::vec3 GetCurrentPos(bool world) const;
    // Position of the next free slot.
    glm::vec3 GetNextPos(bool world) const;
    int GetResourcesNum(ResourcesType type) const;
    int GetAllResourcesNum() const { return static_cast<int>(Resources.size()); }
    int GetEmptyNum() const { return MaxResourcesNum() - GetAllResourcesNum(); }

protected:
    void Awake() override;
    // Stops any tween on the object; subclasses then place it at slot `index`.
    virtual void AddMove(engine::Transform* obj, int index);
    virtual void RemoveMove(engine::Transform* obj) {}
    virtual void ChackCapacity();
    virtual void CapacityFull() {}
    virtual void CapacityNull() {}

private:
    glm::vec3 SlotPos(int index, bool world) const;
};
