// Base of scene-component singletons: found in the loaded scenes or created on a persistent object.
#pragma once

#include <mutex>

#include "Framework/Save/SaveTypeName.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

// Derive as `class ToolManager : public MonoSingleton<ToolManager>`. The instance is held weakly,
// so after its object is destroyed (or World::Reset) the next inst() finds or creates a new one.
template <class T>
class MonoSingleton : public engine::Component {
public:
    // The instance: an existing T in the loaded scenes, else a new persistent object named after
    // T's full type name carrying a T. OnInit runs once on the instance when it is first obtained.
    static T* inst() {
        // Always under the lock: the weak handle is no atomic, so reading it unlocked could race
        // a creation on another thread. Recursive, as OnInit may reach inst() again.
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        if (T* existing = m_inst.get()) return existing;
        T* found = engine::World::Get().FindObjectOfType<T>(true);
        if (!found) {
            engine::SceneObject* object = engine::SceneObject::Create(Kestrel::TypeName<T>());
            engine::DontDestroyOnLoad(object);
            found = object->AddComponent<T>();
        }
        m_inst = found;
        static_cast<MonoSingleton<T>*>(found)->OnInit();
        return found;
    }

    // Runs once on the instance when inst() first obtains it.
    virtual void OnInit() {}

protected:
    static inline engine::Ref<T> m_inst;
    static inline std::recursive_mutex m_lock;
};
