/*
 * Turns a series of save failures into few log lines by tracking whether a failing spell is under
 * way; Succeeded ends the spell, but the total count runs on.
 */
#include "game/state/SaveFailureReport.h"

#include "engine/core/Log.h"

void SaveFailureReport::Failed(const std::string& cause, double now) {
    ++failures_;
    if (!failing_) {
        failing_ = true;
        unreported_ = 0;
        lastReport_ = now;
        engine::Log::Error("Autosave failed: " + Describe(cause));
        return;
    }
    // Failures at 0, 20, 40 and 60 seconds log the first at once and "3 more times" at 60.
    ++unreported_;
    if (now - lastReport_ >= kReportGapSeconds) {
        engine::Log::Error("Autosave failed " + std::to_string(unreported_) +
                           " more times in the last minute: " + Describe(cause));
        unreported_ = 0;
        lastReport_ = now;
    }
}

void SaveFailureReport::Succeeded() {
    if (!failing_) return;
    failing_ = false;
    engine::Log::Info("Autosave works again after " + std::to_string(failures_) +
                      " failed saves in this run");
}

bool SaveFailureReport::IsDiskFull(const std::string& cause) {
    return cause.find("disk is full") != std::string::npos ||
           cause.find("No space left") != std::string::npos;
}

std::string SaveFailureReport::Describe(const std::string& cause) {
    return IsDiskFull(cause) ? "disk full: " + cause : cause;
}
