// Named paths by PathType.
#include "game/floor/PathManager.h"

namespace {
// The switch has no default; the last return covers a value outside the four enumerators.
const char* PathName(PathType type) {
    switch (type) {
        case PathType::ResinPath:
            return "ResinPath";
        case PathType::TruckPath:
            return "TruckPath";
        case PathType::OrderCarEnterPath:
            return "OrderCarEnterPath";
        case PathType::OrderCarLeavePath:
            return "OrderCarLeavePath";
    }
    return "";
}
}  // namespace

engine::SplinePathComponent* PathManager::GetPath(PathType type) const {
    // A missing child and a child without a spline component both give null, so callers must test
    // the result.
    engine::SceneObject* child = sceneObject().Find(PathName(type));
    return child ? child->GetComponent<engine::SplinePathComponent>() : nullptr;
}
