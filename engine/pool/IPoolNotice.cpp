// Notices a pooled object's components get when the object is handed out or taken back.
#include "engine/pool/IPoolNotice.h"

#include "engine/core/SceneObject.h"

namespace engine {

void SendPoolSpawn(SceneObject& object) {
    for (IPoolNotice* n : object.GetComponents<IPoolNotice>()) n->OnPoolSpawn();
}

void SendPoolUnSpawn(SceneObject& object) {
    for (IPoolNotice* n : object.GetComponents<IPoolNotice>()) n->OnPoolUnSpawn();
}

}  // namespace engine
