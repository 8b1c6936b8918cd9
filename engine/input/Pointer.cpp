// Pointer input: mouse and touch as one stream of down, move and up events for the frame.
#include "engine/input/Pointer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/ListenerList.h"

namespace engine {

namespace {

struct State {
    std::vector<PointerEvent> queued, publishing, held;
    ListenerList<void(const PointerEvent&)> listeners;
    float wheelQueued = 0.0f, wheel = 0.0f;
    bool installed = false;
};

State& state() {
    // Never destroyed: the scenes are torn down at exit after the statics of this file, and
    // their components (tap gestures) still remove their listeners then.
    static State& s = *new State;
    return s;
}

void Install() {
    State& s = state();
    if (s.installed) return;
    s.installed = true;
    s.queued.reserve(64);
    s.publishing.reserve(64);
    Engine::AddSystem(FramePhase::Input, [] { Pointer::BeginFrame(); });
}

}  // namespace

void Pointer::Feed(const PointerEvent& event) {
    Install();
    state().queued.push_back(event);
}

void Pointer::FeedWheel(float steps) {
    Install();
    state().wheelQueued += steps;
}

std::uint64_t Pointer::AddListener(Listener listener) {
    Install();
    return state().listeners.Add(std::move(listener));
}

void Pointer::RemoveListener(std::uint64_t id) {
    state().listeners.Remove(id);
}

const std::vector<PointerEvent>& Pointer::held() {
    return state().held;
}
float Pointer::wheel() {
    return state().wheel;
}

void Pointer::BeginFrame() {
    State& s = state();
    s.wheel = s.wheelQueued;
    s.wheelQueued = 0.0f;
    std::swap(s.queued, s.publishing);
    s.queued.clear();
    for (const PointerEvent& e : s.publishing) {
        auto it = std::find_if(s.held.begin(), s.held.end(),
                               [&](const PointerEvent& h) { return h.id == e.id; });
        if (e.phase == PointerPhase::Up) {
            if (it != s.held.end()) s.held.erase(it);
        } else if (it != s.held.end()) {
            it->position = e.position;
        } else if (e.phase == PointerPhase::Down) {
            s.held.push_back(e);
        }
        s.listeners.Dispatch(e);
    }
    s.publishing.clear();
}

void Pointer::Reset() {
    State& s = state();
    s.queued.clear();
    s.publishing.clear();
    s.held.clear();
    s.listeners.Clear();
    s.wheel = s.wheelQueued = 0.0f;
}

}  // namespace engine
