// Reports saves that fail without flooding the log: the first failure at once, then one line a
// minute with the count, and a line when saving works again.
#pragma once

#include <string>

class SaveFailureReport {
public:
    static constexpr double kReportGapSeconds = 60;

    // A failed save at game time `now`; `cause` is the error's text. Names "disk full" when the
    // cause says the disk or database is full.
    void Failed(const std::string& cause, double now);
    // A failure reported by its caller (the save on quit), counted only.
    void CountFailure() { ++failures_; }
    // A save that went through after failures.
    void Succeeded();

    // Failed saves since the start of the run.
    long failures() const { return failures_; }

    static bool IsDiskFull(const std::string& cause);
    // "disk full: <cause>" or the cause itself.
    static std::string Describe(const std::string& cause);

private:
    long failures_ = 0;
    long unreported_ = 0;
    bool failing_ = false;
    double lastReport_ = 0;
};
