// Pointer input: mouse and touch as one stream of down, move and up events for the frame.
#include "engine/input/Pointer.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {

struct State {
    std::vector<PointerEvent> queued, publishing, held;
    std::vector<std::pair<std::uint64_t, Pointer::Listener>> listeners;
    std::uint64_t nextId = 1;
    float wheelQueued = 0.0f, wheel = 0.0f;
    bool installed = false;
};

State& state() {
    static State s;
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
    State& s = state();
    s.listeners.emplace_back(s.nextId, std::move(listener));
    return s.nextId++;
}

void Pointer::RemoveListener(std::uint64_t id) {
    std::erase_if(state().listeners, [id](const auto& l) { return l.first == id; });
}

const std::vector<PointerEvent>& Pointer::held() { return state().held; }
float Pointer::wheel() { return state().wheel; }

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
        // A listener may remove itself, so walk by index.
        for (std::size_t i = 0; i < s.listeners.size(); ++i) s.listeners[i].second(e);
    }
    s.publishing.clear();
}

void Pointer::Reset() {
    State& s = state();
    s.queued.clear();
    s.publishing.clear();
    s.held.clear();
    s.listeners.clear();
    s.wheel = s.wheelQueued = 0.0f;
}

}  // namespace engine
