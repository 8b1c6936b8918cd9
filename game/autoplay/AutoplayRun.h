// An autoplay run in the game: once a game second while the world is in play the policy takes
// its step, and with a report each game minute adds its row.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "game/autoplay/AutoplayPolicy.h"
#include "game/autoplay/ProgressReport.h"

class TaskModel;
class WorldModel;

class AutoplayRun {
public:
    // With `reportDir` the report files are opened at once (throws naming the file).
    explicit AutoplayRun(const std::optional<std::filesystem::path>& reportDir);

    // One game second has passed at `gameSeconds` on `world`.
    void OnSecond(double gameSeconds, WorldModel& world, TaskModel* tasks);
    // Counts of what was done, for the summary line.
    nlohmann::json Summary() const;
    // Ends the report: flushes it and draws the chart. Empty, or what went wrong.
    std::string Finish(const std::filesystem::path& chartScript);

private:
    AutoplayPolicy policy_;
    std::unique_ptr<ProgressReport> report_;
    long seconds_ = 0;
    std::map<std::string, long> counts_;
};
