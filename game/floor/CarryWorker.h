// A carry worker: a walking person who holds one good at a time at its hand "m_GoodPos", picks
// up after DefaultTime and puts down after DefaultTime once it may (CanRemove).
//
// The worker's parent holds its two stops as siblings "StartPoint" and "EndPoint".
#pragma once

#include <functional>

#include "game/floor/BasePerson.h"

class CarryWorker : public BasePerson {
public:
    // Pick-up delay, pause after picking, put-down delay and departure delay, game seconds.
    float DefaultTime = 0.5f;
    engine::SceneObject* StartPoint = nullptr;
    engine::SceneObject* EndPoint = nullptr;
    engine::SceneObject* m_GoodPos = nullptr;
    // The good in the worker's hand, set once the pick-up has completed.
    engine::Transform* m_Goods = nullptr;

    virtual void TryToWork() {}
    // Starts IWait directly, beside the routine of StartEnumerator.
    void Wait();
    // Picks `good` up (through StartEnumerator): after DefaultTime it sits at the hand.
    void Add(engine::Transform* good);
    // Puts the held good down (through StartEnumerator): once CanRemove holds, after DefaultTime
    // the good is let go and handed to `callback`, then RemoveLogic.
    void Remove(std::function<void(engine::Transform*)> callback);
    virtual bool CanRemove() const { return true; }
    // The good being picked up or held, if any (what the worker has in transit).
    engine::Transform* GoodInHand() const { return m_Goods ? m_Goods : pickingUp_; }

protected:
    void Awake() override;
    virtual engine::Routine IWait();
    // Runs once CanRemove has held, before the put-down delay: where a worker books what its
    // put-down needs, so no other worker takes it in the meantime.
    virtual void OnRemoveCleared() {}
    virtual void AddLogic() {}
    virtual void RemoveLogic() {}
    // Where a stop point stands (the worker itself when the point is missing).
    glm::vec3 StopPosition(const engine::SceneObject* stop) const;

private:
    engine::Routine IAdd(engine::Transform* good);
    engine::Routine IRemove(std::function<void(engine::Transform*)> callback);
    engine::Transform* pickingUp_ = nullptr;
};
