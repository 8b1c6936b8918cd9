// Runs the frame loop in a window or headless until the run is over.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>

#include "app/CommandLine.h"

struct GameHooks {
    // Starts the game: registers components and loads the boot scene. May throw.
    std::function<void()> boot;
    // Adds the game's fields to the headless summary line.
    std::function<void(nlohmann::json&)> summarize;
    // Ends what the run wrote besides the summary (the autoplay report), before the last
    // summary line; returns what went wrong or an empty text.
    std::function<std::string()> finish;
};

// Runs until the window closes, --seconds of game time have passed, the game asks to quit or a
// fatal error is recorded or SIGINT or SIGTERM arrives (the run then quits as after a closed
// window, saving the game). Returns the process exit code: 0, 1 after a fatal error, or 128 + the
// signal number after a stop signal.
int RunGame(const CommandLineOptions& options, const GameHooks& hooks);
