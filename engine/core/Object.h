// Base of everything that lives in a scene: carries the liveness token that weak handles read.
#pragma once

#include <memory>

#include "engine/core/FreeListPool.h"

namespace engine {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *alive_ = false; }

    // False once the object has been destroyed (the end-of-frame destroy has run).
    bool IsAlive() const { return *alive_; }
    // True from Destroy() until the object is really gone at the end of the frame.
    bool IsPendingDestroy() const { return pendingDestroy_; }

    const std::shared_ptr<bool>& AliveToken() const { return alive_; }

protected:
    friend class World;
    bool pendingDestroy_ = false;

private:
    // From the pool: objects (a component on every rubber the belt carries) come and go all
    // through play.
    std::shared_ptr<bool> alive_ = std::allocate_shared<bool>(FreeListAllocator<bool>(), true);
};

}  // namespace engine
