// A headless player: each Step looks at one world and does what a sensible player would tap,
// through the same purchase functions the panels call. It claims finished tasks and orders,
// accepts the best-paying order card, unlocks machines and plots as soon as they may be, and
// spends on the level or worker that pays its price back soonest, holding coins for the next
// machine or plot unlock once it is a few minutes of income away (or pays back sooner than any
// level would).
#pragma once

#include <string>
#include <vector>

class BaseAreaModel;
class TaskModel;
class WorldModel;

// One thing the policy did, for the progression report.
struct AutoplayAction {
    std::string kind;    // "time_level", "salary_level", "unlock", "plot_unlock", "worker_level",
                         // "worker_hire", "order_accept", "order_claim", "task_claim"
    std::string target;  // the area, plot, worker group, order or task it concerned
    double price = 0;    // coins spent, or for unlocks the balance they needed
    double reward = 0;   // coins received (claims)
};

class AutoplayPolicy {
public:
    // Purchases per step at most, so one step never empties a large balance on one line.
    static constexpr int kMaxPurchasesPerStep = 20;
    // Minutes of income within which the policy saves up for the next unlock.
    static constexpr double kSaveMinutes = 5.0;

    // Plays one step on `world` (and `tasks` when given) and returns what it did.
    std::vector<AutoplayAction> Step(WorldModel& world, TaskModel* tasks);

    // Coins per minute the area would earn after a salary or time level, leaving it as it was.
    static double MinSalaryAfter(BaseAreaModel& area, int salaryLevels, int timeLevels);

private:
    void ClaimTasks(TaskModel& tasks, std::vector<AutoplayAction>& done);
    void WorkOrders(WorldModel& world, std::vector<AutoplayAction>& done);
    void Unlock(WorldModel& world, std::vector<AutoplayAction>& done);
    // The balance to keep for the next machine or plot unlock, 0 when none is worth saving for.
    double HeldForUnlock(WorldModel& world, double bestLevelPayback) const;
    void BuyLevels(WorldModel& world, std::vector<AutoplayAction>& done);
};
