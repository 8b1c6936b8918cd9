// Pointer input: mouse and touch as one stream of down, move and up events for the frame.
#include "engine/input/Pointer.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"

namespace engine {

namespace {

struct State {
    std::vector<PointerEvent> queued, publishing, held;
    // Shared so that a listener runs from its own reference while others are added; id 0 marks
    // one removed while events are being published, dropped once they are.
    std::vector<std::pair<std::uint64_t, std::shared_ptr<Pointer::Listener>>> listeners;
    std::uint64_t nextId = 1;
    bool dispatching = false;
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
    s.listeners.emplace_back(s.nextId, std::make_shared<Listener>(std::move(listener)));
    return s.nextId++;
}

void Pointer::RemoveListener(std::uint64_t id) {
    State& s = state();
    if (id == 0) return;
    if (!s.dispatching) {
        std::erase_if(s.listeners, [id](const auto& l) { return l.first == id; });
        return;
    }
    // Erasing now would shift the next listener into the slot being published to.
    for (auto& l : s.listeners) {
        if (l.first == id) l.first = 0;
    }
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
    s.dispatching = true;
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
        // By index: listeners added on the way get the event too.
        for (std::size_t i = 0; i < s.listeners.size(); ++i) {
            if (s.listeners[i].first == 0) continue;
            const std::shared_ptr<Listener> listener = s.listeners[i].second;
            (*listener)(e);
        }
    }
    s.dispatching = false;
    std::erase_if(s.listeners, [](const auto& l) { return l.first == 0; });
    s.publishing.clear();
}

void Pointer::Reset() {
    State& s = state();
    s.queued.clear();
    s.publishing.clear();
    s.held.clear();
    s.listeners.clear();
    s.dispatching = false;
    s.wheel = s.wheelQueued = 0.0f;
}

}  // namespace engine
