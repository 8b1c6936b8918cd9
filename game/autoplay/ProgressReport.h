// The progression report of an autoplay run: one CSV row per game minute, one events row per
// purchase, unlock and claim, and a chart of coins and income drawn by the committed gnuplot
// script from the two CSVs.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/autoplay/AutoplayPolicy.h"

class WorldModel;

class ProgressReport {
public:
    // Creates `dir` and opens "minutes.csv" and "events.csv" in it. Throws std::runtime_error
    // naming the file when one cannot be written.
    explicit ProgressReport(std::filesystem::path dir);

    // Records what the policy did at `gameSeconds`.
    void AddActions(double gameSeconds, const std::vector<AutoplayAction>& actions);
    // Writes the row of the minute that ends at `gameSeconds`.
    void AddMinute(double gameSeconds, const WorldModel& world);
    // Flushes the CSVs and draws "chart.png" with `chartScript`. Returns an empty string, or
    // what went wrong (naming the file or the command).
    std::string Finish(const std::filesystem::path& chartScript);

    const std::filesystem::path& dir() const { return dir_; }

private:
    void WriteHeader(const WorldModel& world);
    std::filesystem::path dir_;
    std::ofstream minutes_;
    std::ofstream events_;
    bool headerWritten_ = false;
    double lastCoins_ = -1;
    double spentThisMinute_ = 0;
    double claimedThisMinute_ = 0;
    long orders_ = 0;
    long tasks_ = 0;
};
