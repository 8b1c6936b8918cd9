/*
 * Owns suspended coroutines, each tied to a host component, and resumes them once their wait is
 * over. Start runs a routine at once up to its first suspension; later steps come from
 * AfterFixedStep and AfterUpdate, where Run passes live entries to Advance. A routine can be
 * stopped while it is being resumed, so running_ records the handles on the call stack and their
 * destruction is put off. A blank handle marks a dead entry, which Run erases at its end.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

// An id of 0 means there is nothing left to stop: the routine was empty, or it finished, failed or
// was cancelled during its first resume.
RoutineId RoutineScheduler::Start(Component& host, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    const RoutineId id = nextId_++;
    // Recorded before the first resume, so that a routine which stops itself straight away is
    // found.
    entries_.push_back({id, &host, Ref<Component>(&host), h});
    running_.push_back(h);
    h.resume();
    running_.pop_back();
    // Looked up afresh because the resume may have started other routines and made entries_
    // reallocate.
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (h.done() || it->cancelled) {
        if (h.promise().error) {
            try {
                std::rethrow_exception(h.promise().error);
            } catch (const std::exception& e) {
                Log::Error(std::string("Routine failed: ") + e.what());
            } catch (...) {
                Log::Error("Routine failed with an unknown error");
            }
        }
        h.destroy();
        entries_.erase(it);
        return 0;
    }
    return id;
}

bool RoutineScheduler::IsRunning(Routine::Handle h) const {
    return std::find(running_.begin(), running_.end(), h) != running_.end();
}

// Destroying a coroutine while it executes is undefined, so a running one is only flagged, and
// Start or Run destroys it once it has suspended. Otherwise it is destroyed now, but the entry
// stays with a blank handle so that the loops over entries_ are not disturbed.
void RoutineScheduler::Cancel(Entry& e) {
    if (!e.handle || e.cancelled) return;
    if (IsRunning(e.handle)) {
        e.cancelled = true;
        return;
    }
    e.handle.destroy();
    e.handle = {};
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : entries_) {
        if (e.id == id) Cancel(e);
    }
}

void RoutineScheduler::StopAll(const Component* host) {
    for (auto& e : entries_) {
        if (e.host == host) Cancel(e);
    }
}

void RoutineScheduler::Clear() {
    for (auto& e : entries_) {
        if (e.handle) e.handle.destroy();
    }
    entries_.clear();
}

void RoutineScheduler::AfterFixedStep() {
    Run(true);
}
void RoutineScheduler::AfterUpdate() {
    Run(false);
}

bool RoutineScheduler::Advance(Routine::Handle h, bool fixedPhase, std::string* error) {
    auto& p = h.promise();
    using K = Routine::WaitKind;
    if (p.wait == K::Child) {
        if (!Advance(p.child, fixedPhase, error)) return false;
        p.child.destroy();
        p.child = {};
        // A failed child ends its parent too: returning true without resuming h makes the caller
        // destroy it, and the message climbs to Run.
        if (error && !error->empty()) return true;
    } else {
        bool ready = false;
        if (fixedPhase) {
            // The comparison is strict: with afterStep 7 the wait is first due at count 8.
            ready = p.wait == K::FixedStep && Time::fixedStepCount() > p.afterStep;
        } else if (Time::frameCount() > p.afterStep) {
            switch (p.wait) {
                case K::None:
                case K::Frame:
                    ready = true;
                    break;
                case K::GameSeconds:
                    ready = Time::time() >= p.until;
                    break;
                case K::RealSeconds:
                    ready = Time::unscaledTime() >= p.until;
                    break;
                case K::Until:
                    ready = !p.predicate || p.predicate();
                    break;
                // A fixed-step wait lands here and stays pending until the fixed phase.
                default:
                    break;
            }
        }
        if (!ready) return false;
    }
    // Cleared before resuming, so that the wait the routine sets up next is not wiped.
    p.wait = K::None;
    p.predicate = nullptr;
    h.resume();
    if (!h.done()) return false;
    if (p.error && error) {
        try {
            std::rethrow_exception(p.error);
        } catch (const std::exception& e) {
            *error = e.what();
        } catch (...) {
            *error = "unknown error";
        }
    }
    return true;
}

void RoutineScheduler::Run(bool fixedPhase) {
    // Routines started while this runs are appended and first stepped by the next run.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        Routine::Handle h = entries_[i].handle;
        if (!h || entries_[i].cancelled) continue;
        if (!entries_[i].hostRef) {
            h.destroy();
            entries_[i].handle = {};
            continue;
        }
        std::string error;
        running_.push_back(h);
        const bool done = Advance(h, fixedPhase, &error);
        running_.pop_back();
        if (done && !error.empty()) Log::Error("Routine failed: " + error);
        // Resuming may have stopped this entry or appended new ones, but entries are only erased
        // below (or, by Start, after the ones appended meanwhile), so ours is still at i.
        Entry& e = entries_[i];
        if (e.handle == h && (done || e.cancelled)) {
            e.handle.destroy();
            e.handle = {};
        }
    }
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.handle; }),
        entries_.end());
}

}  // namespace engine
