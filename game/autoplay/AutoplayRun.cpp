/*
 * Drives the policy once a second, tallies its actions by kind and, when a report exists, passes
 * them on with a world row each minute. Without a report directory the tallies still run.
 */
#include "game/autoplay/AutoplayRun.h"

AutoplayRun::AutoplayRun(const std::optional<std::filesystem::path>& reportDir) {
    if (reportDir) report_ = std::make_unique<ProgressReport>(*reportDir);
}

void AutoplayRun::OnSecond(double gameSeconds, WorldModel& world, TaskModel* tasks) {
    // Records the world before the first step touches it, so 120 calls give three rows: at the
    // start, after 60 and after 120.
    if (report_ && seconds_ == 0) report_->AddMinute(gameSeconds, world);
    const std::vector<AutoplayAction> actions = policy_.Step(world, tasks);
    for (const AutoplayAction& a : actions) ++counts_[a.kind];
    if (report_) report_->AddActions(gameSeconds, actions);
    ++seconds_;
    if (report_ && seconds_ % 60 == 0) report_->AddMinute(gameSeconds, world);
}

nlohmann::json AutoplayRun::Summary() const {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [kind, count] : counts_) out[kind] = count;
    out["seconds_played"] = seconds_;
    return out;
}

std::string AutoplayRun::Finish(const std::filesystem::path& chartScript) {
    // Without a report the result is empty, the same as success.
    return report_ ? report_->Finish(chartScript) : std::string();
}
