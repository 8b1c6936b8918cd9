/*
 * Converts live input into script lines. A pointer listener keeps each press in presses_ from Down
 * to Up, when its travel and duration decide the kind of line, while an Update system polls the
 * keys. Press lines carry the time of the press but are written at release, so overlapping presses
 * can appear out of time order.
 */
#include "engine/ui/InputRecorder.h"

#include <cstdio>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Keyboard.h"
#include "engine/render/Screen.h"
#include "engine/ui/ScriptedInput.h"

namespace engine {

namespace {
std::string Fixed(double v, int digits = 3) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, v);
    return buffer;
}
}  // namespace

InputRecorder::InputRecorder(const std::filesystem::path& file) : out_(file), file_(file) {
    // Thrown before anything is registered, since the destructor does not run for a constructor
    // that fails.
    if (!out_) throw std::runtime_error(file.string() + ": cannot write the input record");
    out_ << "# Recorded input: game seconds, then the action.\n";
    listener_ = Pointer::AddListener([this](const PointerEvent& e) { OnPointer(e); });
    keySystem_ = Engine::AddSystem(FramePhase::Update, [this] { PollKeys(); });
}

InputRecorder::~InputRecorder() {
    // Both callbacks capture this, so they must be gone before the object is.
    Pointer::RemoveListener(listener_);
    Engine::RemoveSystem(keySystem_);
    out_.flush();
}

void InputRecorder::Write(const std::string& line) {
    const glm::ivec2 now(Screen::width(), Screen::height());
    // The size starts at 0 by 0, so a screen line normally precedes the first action, and another
    // follows each size change. Screen lines are not counted in lines_.
    if (now != screen_) {
        screen_ = now;
        out_ << "screen " << now.x << " " << now.y << "\n";
    }
    out_ << line << "\n";
    out_.flush();
    ++lines_;
}

void InputRecorder::OnPointer(const PointerEvent& e) {
    switch (e.phase) {
        case PointerPhase::Down:
            presses_[e.id] = {Time::time(), Time::unscaledTime(), e.position, e.position};
            break;
        case PointerPhase::Move:
            if (auto it = presses_.find(e.id); it != presses_.end()) it->second.last = e.position;
            break;
        case PointerPhase::Up: {
            const auto it = presses_.find(e.id);
            // A release whose press was not recorded, such as one begun before recording, is
            // dropped.
            if (it == presses_.end()) break;
            const Press p = it->second;
            presses_.erase(it);
            const double held = Time::unscaledTime() - p.realTime;
            const std::string at = Fixed(p.gameTime);
            // Only the start and release points count: from (100, 100) to (109, 112) is 15 pixels,
            // a drag.
            if (glm::length(e.position - p.start) > kTapDistance) {
                Write(at + " drag " + Fixed(p.start.x, 1) + " " + Fixed(p.start.y, 1) + " " +
                      Fixed(e.position.x, 1) + " " + Fixed(e.position.y, 1) + " " + Fixed(held));
            } else if (held > kTapSeconds) {
                Write(at + " hold-screen " + Fixed(p.start.x, 1) + " " + Fixed(p.start.y, 1) + " " +
                      Fixed(held));
            } else {
                Write(at + " tap-screen " + Fixed(p.start.x, 1) + " " + Fixed(p.start.y, 1));
            }
            break;
        }
    }
}

void InputRecorder::PollKeys() {
    for (int k = 0; k < int(Key::Count); ++k) {
        if (Keyboard::GetKeyDown(Key(k))) Write(Fixed(Time::time()) + " key " + KeyName(Key(k)));
    }
}

}  // namespace engine
