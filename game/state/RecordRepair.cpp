/*
 * Walks a loaded world and pulls its saved values back into range, reporting each change to the
 * caller's list. World copies the layout repairs first, then clamps the money and rubber counts,
 * and then hands areas, workers and tasks to the helpers. The limits come from the built models
 * and the task table, so the models must exist before this runs. Changes are made in place on the
 * live records; saving is left to the caller.
 */
#include "game/state/RecordRepair.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <type_traits>
#include <vector>

#include "game/data/DicStatic.h"
#include "game/economy/DyeingMachineModel.h"
#include "game/economy/PrintAreaModel.h"
#include "game/economy/SoleProductionModel.h"
#include "game/economy/WorkerModel.h"
#include "game/economy/WorldModel.h"
#include "game/tasks/TaskInfo.h"

namespace {

using Repairs = Kestrel::FieldRepairs;

// The nearest whole number of at least 0 to a saved progress text, or none when it is one.
std::optional<int> RepairedProgress(const std::string& progress) {
    // "12" needs no repair, "-3" and "12x" become 0, and "99999999999" becomes INT_MAX.
    int value = 0;
    const char* begin = progress.data();
    const char* end = begin + progress.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // Reaching `end` matters: from_chars also succeeds on "12x" but stops at the x.
    if (ptr == end && ec == std::errc()) return value < 0 ? std::optional<int>(0) : std::nullopt;
    // Digits too many for 32 bits: the nearest is the largest (or, with a minus sign, 0).
    if (ptr == end && ec == std::errc::result_out_of_range) return progress[0] == '-' ? 0 : INT_MAX;
    return 0;
}

void RepairAreas(Repairs& repairs, const std::string& list,
                 const std::vector<std::shared_ptr<BaseAreaModel>>& areas) {
    for (std::size_t i = 0; i < areas.size(); ++i) {
        BaseAreaModel& area = *areas[i];
        const std::string at = list + "[" + std::to_string(i) + "].";
        repairs.Clamp(area.Info.Rank, 0, area.MaxRank(), at + "Rank");
        // Locked areas keep their first-run levels of 0; the caps are the last evolution levels.
        if (!area.Data.viewevolevel().empty()) {
            // Without evolution rows there is no last level to use as a cap, so the saved level is
            // left alone.
            repairs.Clamp(area.Info.TimeLV, 0, area.LastTimeLevel(), at + "TimeLV");
        }
        if (!area.Data.baseevolevel().empty()) {
            repairs.Clamp(area.Info.SalaryLV, 0, area.LastSalaryLevel(), at + "SalaryLV");
            // Called after the clamp so that it works with the repaired salary level; its result
            // is not needed.
            area.GetSalaryIndex();
        }
    }
}

template <class Model>
std::vector<std::shared_ptr<BaseAreaModel>> AsAreas(const std::vector<std::shared_ptr<Model>>& m) {
    // Copies the shared pointers, not the models, so repairs made through the base type reach the
    // world's own areas.
    return {m.begin(), m.end()};
}

void RepairWorker(Repairs& repairs, const std::string& field, WorkerModel* worker) {
    if (worker == nullptr) return;
    // Row 0 of the level table is never the current level; a new group starts at 1.
    const int lastLevel = std::max(0, static_cast<int>(worker->workerLvData.size()) - 1);
    // Five table rows allow levels 1 to 4. With one row or none both bounds are 0, which keeps the
    // lower bound from passing the upper one.
    repairs.Clamp(worker->workerInfo.LV, std::min(1, lastLevel), lastLevel, field + ".LV");
    // Asked after the level is in range; a negative maximum counts as 0 to keep the bounds in
    // order.
    repairs.Clamp(worker->workerInfo.Num, 0, std::max(0, worker->MaxNum()), field + ".Num");
}

void RepairTasks(Repairs& repairs, TaskInfo& info, int worldID) {
    const std::vector<TaskData> rows = DicStatic::GetTaskData(worldID);
    auto& tasks = info.currentTasks;
    // The index moves on at the end of the body alone, because a removal shifts the next task into
    // the same place.
    for (std::size_t i = 0; i < tasks.size();) {
        TaskProgress& task = tasks[i];
        // The index is the position at this moment: once task 1 is removed, the former task 2 is
        // reported as 1.
        const std::string at = "taskInfo.currentTasks[" + std::to_string(i) + "].";
        const bool known = std::any_of(rows.begin(), rows.end(),
                                       [&](const TaskData& row) { return row.id() == task.id; });
        if (!known) {
            // Reported before the erase, which ends the validity of the `task` reference.
            repairs.Add(at + "id",
                        std::to_string(task.id) + " is no task of world " + std::to_string(worldID),
                        "the task is removed");
            tasks.erase(tasks.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (const auto progress = RepairedProgress(task.progress)) {
            // The report quotes the old text, so it must come before SetProgress replaces it.
            repairs.Add(at + "progress",
                        "\"" + task.progress + "\" is not a whole number of at least 0",
                        "set to " + std::to_string(*progress));
            task.SetProgress(*progress);
        }
        ++i;
    }
}

}  // namespace

void RecordRepair::World(WorldModel& world, Kestrel::FieldRepairs& repairs) {
    for (const Kestrel::FieldRepair& repair : world.layoutRepairs.all()) {
        repairs.Add(repair.field, repair.problem, repair.fix);
    }
    WorldInfo& info = world.Info;
    repairs.Clamp(info.Coin, 0.0, HUGE_VAL, "Coin");
    repairs.Clamp(info.MapCoin, 0, INT_MAX, "MapCoin");
    repairs.Clamp(info.RubberNum, 0, INT_MAX, "RubberNum");
    repairs.Clamp(info.RotaryBeltRubberNum, 0, INT_MAX, "RotaryBeltRubberNum");
    RepairAreas(repairs, "soleProductionInfos", AsAreas(world.soleProductionModels));
    RepairAreas(repairs, "printAreaInfos", AsAreas(world.printAreaModels));
    RepairAreas(repairs, "dyeingMachineInfos", AsAreas(world.dyeingMachineModels));
    RepairWorker(repairs, "SpiralWorker", world.SpiralWorker.get());
    RepairWorker(repairs, "RepairWorker", world.RepairWorker.get());
    RepairTasks(repairs, info.taskInfo, world.WorldID);
}
