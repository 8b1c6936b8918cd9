// Null tests for engine object references that also see destroyed objects as null.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class SceneObjectUtils {
public:
    // False for a missing reference and for an object that has been destroyed (at the end of the
    // frame of its Destroy call, as engine objects compare equal to null from then on).
    template <class T>
    static bool NotNull(const engine::Ref<T>& ref) {
        return static_cast<bool>(ref);
    }
    // False for a null pointer. A raw pointer must still point at a live object: only a Ref can
    // tell once a destroyed object's memory is gone.
    static bool NotNull(const engine::Object* obj) { return obj != nullptr && obj->IsAlive(); }
    template <class T>
    static bool IsNull(const engine::Ref<T>& ref) {
        return !NotNull(ref);
    }
    static bool IsNull(const engine::Object* obj) { return !NotNull(obj); }
};
