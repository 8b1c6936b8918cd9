// Resolving a panel view's widgets by child path when its template is instantiated; a missing
// widget names the panel and the path.
#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/SceneObject.h"

namespace Kestrel {

// The component T on the object at `path` below `root` ("" is the root itself).
template <class T>
T* FindWidget(engine::SceneObject& root, const std::string& path) {
    engine::SceneObject* o = path.empty() ? &root : root.Find(path);
    T* t = o ? o->GetComponent<T>() : nullptr;
    if (!t) {
        throw std::runtime_error(root.name() + ": no widget at \"" + path + "\" (" +
                                 (o ? "object has no such component" : "no such object") + ")");
    }
    return t;
}

}  // namespace Kestrel
