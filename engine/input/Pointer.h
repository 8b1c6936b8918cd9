// Pointer input: mouse and touch as one stream of down, move and up events for the frame.
//
// Platform side (the window): call Pointer::Feed for each mouse button or finger event as it
// arrives, and Pointer::FeedWheel for the wheel; the frame loop's Input phase publishes the
// events gathered since the last frame (Pointer::BeginFrame) to the listeners in arrival order.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
    // 0 for the mouse's left button; touches use their finger id + 1.
    std::int64_t id = 0;
    PointerPhase phase = PointerPhase::Down;
    // Screen pixels, origin top left.
    glm::vec2 position{0.0f};
    bool fromTouch = false;
};

class Pointer {
public:
    using Listener = std::function<void(const PointerEvent&)>;

    static void Feed(const PointerEvent& event);
    // Wheel steps this frame (positive: away from the user).
    static void FeedWheel(float steps);

    // Listeners get every event in FramePhase::Input, oldest first; returns an id for
    // RemoveListener. A listener may add or remove listeners while it runs: one removed gets no
    // further events, one added gets the events after the current one, the others miss none.
    static std::uint64_t AddListener(Listener listener);
    static void RemoveListener(std::uint64_t id);

    // The pointers held down now, by id, with their latest positions.
    static const std::vector<PointerEvent>& held();
    static float wheel();

    // Frame loop: publishes the gathered events (registered at FramePhase::Input on first use).
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
