// The rotary belt: up to 30 rubbers ride its path "ResinPath" past the sole machines' trigger
// volumes; a rubber is taken by the first idle machine it touches. Its count is saved with the
// world.
//
// Children: "EnterPoint" (where the truck's grabber drops rubbers).
#pragma once

#include <glm/vec3.hpp>

#include "engine/spline/SplinePathComponent.h"
#include "game/floor/Capacity.h"

class WorldModel;

class RotaryBelt : public Capacity {
public:
    static constexpr int kCapacity = 30;
    // Seconds between the rubbers put back on the belt at start.
    static constexpr float kRefillGap = 0.25f;
    // Seconds a rubber takes from where it is dropped to the start of the path.
    static constexpr float kOntoPathSeconds = 0.5f;

    engine::SceneObject* EnterPoint = nullptr;
    engine::SplinePathComponent* spline = nullptr;

    // Puts `count` rubbers back on `path`, one every kRefillGap seconds; until they are all
    // back, the saved count keeps the ones still to come.
    void Init(WorldModel& world, engine::SplinePathComponent* path, int count);
    // "EnterPoint" raised by the grabber's hover height.
    glm::vec3 GetEnterPos() const;
    // Takes the object off the belt's list without moving it.
    void Remove(engine::Transform* obj);

    int MaxResourcesNum() const override { return kCapacity; }
    // Rubbers taken off the belt by the machines since it was built.
    int taken() const { return taken_; }
    // Rubbers on the belt plus those of the saved count still to be put back: what is saved.
    int savedCount() const { return GetAllResourcesNum() + refillLeft_; }

protected:
    void Awake() override;
    void Update() override;
    void AddMove(engine::Transform* obj, int index) override;
    void ChackCapacity() override;

private:
    engine::Routine Refill(int count);

    WorldModel* world_ = nullptr;
    int taken_ = 0;
    // Saved rubbers not yet put back on the path; they still count as the belt's.
    int refillLeft_ = 0;
};
