// Drives the routines that components started: resumes each when its wait is over.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

class RoutineScheduler {
public:
    ~RoutineScheduler();

    RoutineId Start(Component& host, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component* host);
    void Clear();
    std::size_t Count() const { return entries_.size(); }

    // Frame loop: resumes routines waiting for a fixed step (after each fixed step) and the
    // others (once per frame, after the updates).
    void AfterFixedStep();
    void AfterUpdate();

    // Steps `h` (or its innermost child) if its wait is over. True once `h` has finished.
    static bool Advance(Routine::Handle h, bool fixedPhase, std::string* error);

private:
    struct Entry {
        RoutineId id;
        const Component* host;
        Ref<Component> hostRef;
        Routine::Handle handle;
        bool cancelled = false;  // stopped while running; destroyed once it has suspended
    };
    void Run(bool fixedPhase);
    void Cancel(Entry& e);
    bool IsRunning(Routine::Handle h) const;

    std::vector<Entry> entries_;
    std::vector<Routine::Handle> running_;  // routines being resumed right now, innermost last
    RoutineId nextId_ = 1;
};

}  // namespace engine
