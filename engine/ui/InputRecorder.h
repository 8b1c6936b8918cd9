// Writes a window session's pointer and key input as an input script (ScriptedInput's format):
// short still presses become taps, still long ones holds, moving ones drags, each at the game
// time it began, in the window's pixels under a "screen W H" line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <glm/glm.hpp>
#include <map>
#include <string>

#include "engine/input/Pointer.h"

namespace engine {

class InputRecorder {
public:
    // Opens `file` for writing and starts listening; throws naming the file if it cannot.
    explicit InputRecorder(const std::filesystem::path& file);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Lines written so far.
    int lines() const { return lines_; }

    // How a press is written: moved farther than this many pixels, a drag; held longer than
    // this many real seconds without moving, a hold.
    static constexpr float kTapDistance = 12.0f;
    static constexpr float kTapSeconds = 0.4f;

private:
    struct Press {
        double gameTime, realTime;
        glm::vec2 start, last;
    };
    void OnPointer(const PointerEvent& e);
    void PollKeys();
    void Write(const std::string& line);

    std::ofstream out_;
    std::filesystem::path file_;
    std::map<std::int64_t, Press> presses_;
    glm::ivec2 screen_{0, 0};
    std::uint64_t listener_ = 0, keySystem_ = 0;
    int lines_ = 0;
};

}  // namespace engine
