// Notices a pooled object's components get when the object is handed out or taken back.
#pragma once

namespace engine {

class SceneObject;

// Implemented by components that reset themselves for reuse; objects without one ignore it.
class IPoolNotice {
public:
    virtual ~IPoolNotice() = default;
    virtual void OnPoolSpawn() {}
    virtual void OnPoolUnSpawn() {}
};

// Sends "OnPoolSpawn" or "OnPoolUnSpawn" to every component of `object` implementing the
// notice (the object itself only, not its children).
void SendPoolSpawn(SceneObject& object);
void SendPoolUnSpawn(SceneObject& object);

}  // namespace engine
