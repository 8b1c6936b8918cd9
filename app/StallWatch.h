// Ends a headless run whose game time stands still: nobody can unpause a headless run, and it
// stops on game time, so a time scale of 0 left in place would keep it going for ever.
#pragma once

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Time.h"

class StallWatch {
public:
    static constexpr double kLimitSeconds = 60.0;

    // Called after each frame of `frameDelta` real seconds; records a fatal failure once game
    // time has not advanced for kLimitSeconds of frames.
    void Check(float frameDelta) {
        const double now = engine::Time::time();
        if (now > lastGameTime_) {
            lastGameTime_ = now;
            stillFor_ = 0;
            return;
        }
        stillFor_ += frameDelta;
        if (stillFor_ >= kLimitSeconds && !reported_) {
            reported_ = true;
            engine::Application::Fail(
                "Game time has stood still for " + std::to_string(static_cast<int>(kLimitSeconds)) +
                " s of frames (time scale " + std::to_string(engine::Time::timeScale()) +
                "); the headless run stops");
        }
    }

private:
    double lastGameTime_ = -1.0;
    double stillFor_ = 0;
    bool reported_ = false;
};
