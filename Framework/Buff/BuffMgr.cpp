// The list of running timed effects.
#include "Framework/Buff/BuffMgr.h"

#include "Framework/Core/SupportBehavior.h"
#include "Framework/Time/TimeScaleStatic.h"
#include "engine/core/Time.h"

namespace {
// Keeps one shared list of running buffs, which AddBuff extends and Update counts down. Init hooks
// Update on the per-frame driver, and durations fall only when Update is called. Buff callbacks
// may change the list during a walk, so the loops hold their own references and take entries out
// before calling End.
std::unique_ptr<BuffMgr>& Instance() {
    static std::unique_ptr<BuffMgr> instance;
    return instance;
}
}  // namespace

BuffMgr& BuffMgr::Inst() {
    if (!Instance()) Instance() = std::make_unique<BuffMgr>();
    return *Instance();
}

void BuffMgr::Reset() {
    if (Instance() && SupportBehavior::Exists()) {
        // Binding the same object and method gives an equal callback, so this withdraws the one
        // Init added before its object is freed.
        SupportBehavior::inst()->m_onUpdate.Remove(
            engine::Bind(Instance().get(), &BuffMgr::Update));
    }
    Instance().reset();
}

void BuffMgr::Init() {
    SupportBehavior* driver = SupportBehavior::inst();
    if (!driver) return;
    const engine::Action update = engine::Bind(this, &BuffMgr::Update);
    // A second scene initialisation must not count the buffs down twice per frame.
    if (!driver->m_onUpdate.Contains(update)) driver->m_onUpdate.Add(update);
}

BaseBuff* BuffMgr::Find(std::type_index type) const {
    for (const auto& buff : allbuffs) {
        if (std::type_index(typeid(*buff)) == type) return buff.get();
    }
    return nullptr;
}

void BuffMgr::AddBuff(std::shared_ptr<BaseBuff> b) {
    if (!b) return;
    BaseBuff* running = Find(typeid(*b));
    if (!running || b->canOverlying) {
        allbuffs.push_back(b);
        TimeScaleStatic* clocks = TimeScaleStatic::inst();
        b->startTime = b->unTimeScaled ? clocks->GetGameTime() : clocks->GetEnemyTime();
        b->Start();
        return;
    }
    // With 2 seconds left and a new duration of 3, the running buff gets 5; b is not started.
    if (running->duration != -1) running->duration += b->duration;
}

void BuffMgr::Update() {
    const float delta = engine::Time::deltaTime();
    for (std::size_t i = 0; i < allbuffs.size();) {
        std::shared_ptr<BaseBuff> buff = allbuffs[i];
        buff->Update();
        // Update may have ended every buff (StopAllBuff); this one is then no longer counted.
        if (i >= allbuffs.size() || allbuffs[i] != buff) continue;
        if (buff->duration == -1) {
            ++i;
            continue;
        }
        buff->duration -= delta;
        if (buff->duration < 0) {
            // Erased before End, so End no longer finds this buff in the list. The index stays, as
            // the next buff has moved into it.
            allbuffs.erase(allbuffs.begin() + static_cast<std::ptrdiff_t>(i));
            buff->End();
            continue;
        }
        ++i;
    }
}

void BuffMgr::StopAllBuff() {
    // Moved out first, so a buff added from an End call joins the emptied list and keeps running.
    auto ending = std::move(allbuffs);
    allbuffs.clear();
    for (const auto& buff : ending) buff->End();
}
