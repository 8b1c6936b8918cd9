// The engine's log: plain, error and (when on) debug lines to stderr, with a capture hook for
// tests.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Log {
public:
    static void Info(std::string_view message);
    static void Error(std::string_view message);
    // A line for developers: written (and captured as a plain line) only while debug lines are
    // on, which they are not by default.
    static void Debug(std::string_view message);
    static void SetDebug(bool on);

    // Stops (false) or resumes writing lines to stderr; a fuzzer that feeds thousands of refused
    // inputs a second turns it off. Captured lines are sent either way.
    static void SetStderr(bool on);
    // Sends every line to `sink` as well (error = true for error lines); pass {} to stop.
    static void SetCapture(std::function<void(bool error, const std::string& line)> sink);
};

}  // namespace engine
