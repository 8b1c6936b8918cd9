// Base of plain-object singletons, created on first use by the type's parameterless constructor.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

namespace Kestrel {

// Derive as `class PoolManager : public Kestrel::Singleton<PoolManager>`.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    // The instance, created on first use; OnInit runs once on it right after creation.
    static T* inst() {
        // The fast path reads only the atomic, which is published after OnInit has run.
        if (T* existing = m_ready.load(std::memory_order_acquire)) return existing;
        std::lock_guard<std::mutex> guard(m_lock);
        if (!m_inst) {
            m_inst = std::make_unique<T>();
            static_cast<Singleton<T>*>(m_inst.get())->OnInit();
            m_ready.store(m_inst.get(), std::memory_order_release);
        }
        return m_inst.get();
    }

    // Drops the instance so that the next inst() builds a fresh one (tests, new runs).
    static void ResetInstance() {
        std::lock_guard<std::mutex> guard(m_lock);
        m_ready.store(nullptr, std::memory_order_release);
        m_inst.reset();
    }

    virtual void OnInit() {}

protected:
    Singleton() = default;

private:
    static inline std::unique_ptr<T> m_inst;
    static inline std::atomic<T*> m_ready{nullptr};
    static inline std::mutex m_lock;
};

}  // namespace Kestrel
