// Registers every engine component type that scene and template files may name.
#pragma once

namespace engine {

// Types: "BoxCollider", "SphereCollider", "NavMeshAgent", "NavMeshSurface", "Animator",
// "SplinePath", "PathFollower", "SpawnPool", "TouchCameraController". Safe to call more than
// once.
void RegisterEngineContentTypes();

}  // namespace engine
