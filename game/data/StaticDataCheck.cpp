#include "game/data/StaticDataCheck.h"

#include <cstdlib>
#include <map>
#include <set>
#include <string>

namespace {

using Kestrel::LoadedTables;

template <typename Values>
bool Ascending(const Values& values) {
    for (int i = 1; i < values.size(); ++i) {
        if (values[i] <= values[i - 1]) return false;
    }
    return true;
}

bool IsNumber(const std::string& text) {
    if (text.empty()) return false;
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

void CheckAreas(const LoadedTables& t, std::set<int>& areaIds) {
    const auto& rows = t.data.m_areadata();
    for (int i = 0; i < rows.size(); ++i) {
        const AreaData& a = rows[i];
        auto fail = [&](const char* field, const std::string& problem) {
            throw t.ErrorAt("AreaData", i, field, problem);
        };
        if (!areaIds.insert(a.id()).second)
            fail("id", "duplicate area id " + std::to_string(a.id()));
        if (a.type() < 1 || a.type() > 3) fail("type", "area kind must be 1, 2 or 3");
        if (a.baseevolevel_size() == 0 || !Ascending(a.baseevolevel())) {
            fail("BaseEvoLevel", "needs at least one salary level, in rising order");
        }
        if (a.salaryevoratio_size() != a.baseevolevel_size()) {
            fail("SalaryEvoRatio", "needs one multiplier per BaseEvoLevel entry (" +
                                       std::to_string(a.baseevolevel_size()) + ")");
        }
        if (a.viewevolevel_size() < 3 || !Ascending(a.viewevolevel())) {
            fail("ViewEvoLevel", "needs at least three time levels, in rising order");
        }
        if (a.basetime() <= 0) fail("BaseTime", "cycle time must be positive");
        const int maxTimeLv = a.viewevolevel(a.viewevolevel_size() - 1);
        if (a.timevartype() == 1 && a.basetime() - (maxTimeLv - 1) * a.timevarratio() <= 0) {
            fail("TimeVarRatio", "linear cycle time reaches 0 before the last time level " +
                                     std::to_string(maxTimeLv));
        }
    }
}

void CheckOrders(const LoadedTables& t) {
    const auto& rows = t.data.m_orderdata();
    int positive = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const OrderData& o = rows[i];
        if (o.demandcountrange_size() != 2) {
            throw t.ErrorAt("OrderData", i, "demandCountRange", "needs two values (min,max)");
        }
        if (o.goldrewardrange_size() == 0) {
            throw t.ErrorAt("OrderData", i, "goldRewardRange",
                            "needs one value (no coins) or a range (min,max)");
        }
        if (o.extrarewardrange_size() != 2) {
            throw t.ErrorAt("OrderData", i, "extraRewardRange", "needs two values (min,max)");
        }
        if (o.weight() < 0) throw t.ErrorAt("OrderData", i, "weight", "weight is negative");
        if (o.weight() > 0) ++positive;
    }
    if (positive < 3) {
        throw Kestrel::DataTableError(t.FileOf("OrderData"), 0, 0,
                                      "needs at least three rows with a positive weight");
    }
}

void CheckTasks(const LoadedTables& t, const std::set<int>& areaIds) {
    std::set<int> kinds;
    const auto& types = t.data.m_tasktypedata();
    for (int i = 0; i < types.size(); ++i) {
        if (!kinds.insert(types[i].id()).second) {
            throw t.ErrorAt("TaskTypeData", i, "Id",
                            "duplicate task kind " + std::to_string(types[i].id()));
        }
    }
    std::map<int, int> nextId;
    const auto& rows = t.data.m_taskdata();
    for (int i = 0; i < rows.size(); ++i) {
        const TaskData& task = rows[i];
        auto fail = [&](const char* field, const std::string& problem) {
            throw t.ErrorAt("TaskData", i, field, problem);
        };
        if (task.worldid() != 1 && task.worldid() != 2) fail("WorldID", "world must be 1 or 2");
        const int expected = nextId[task.worldid()]++;
        if (task.id() != expected) {
            fail("Id", "task ids of world " + std::to_string(task.worldid()) +
                           " must run 0, 1, 2, ...; expected " + std::to_string(expected));
        }
        if (!kinds.count(task.tasktype())) {
            fail("TaskType", "unknown task kind " + std::to_string(task.tasktype()));
        }
        if (task.tasktype() == 1 || task.tasktype() == 2) {
            const std::string& area = task.customvalue();
            if (!IsNumber(area) || !areaIds.count(std::atoi(area.c_str()))) {
                fail("CustomValue", "unknown area id '" + area + "'");
            }
        }
        if (task.targetvalue() <= 0) fail("TargetValue", "target must be positive");
        if (!IsNumber(task.rewardnum())) fail("RewardNum", "reward must be a number");
    }
}

template <typename Rows>
void CheckWorkerKinds(const LoadedTables& t, const char* table, const Rows& rows) {
    std::map<int, int> perKind;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].workertype() != 0 && rows[i].workertype() != 1) {
            throw t.ErrorAt(table, i, "WorkerType", "worker kind must be 0 or 1");
        }
        ++perKind[rows[i].workertype()];
    }
    for (int kind : {0, 1}) {
        if (perKind[kind] < 2) {
            throw Kestrel::DataTableError(
                t.FileOf(table), 0, 0,
                "worker kind " + std::to_string(kind) + " needs at least two rows");
        }
    }
}

}  // namespace

void StaticDataCheck::CheckDataFile(const DataSources& data, const std::filesystem::path& file) {
    Kestrel::LoadedTables tables;
    tables.data = data;
    tables.dataFile = file;
    Check(tables);
}

void StaticDataCheck::Check(const LoadedTables& tables) {
    std::set<int> areaIds;
    CheckAreas(tables, areaIds);
    CheckOrders(tables);
    CheckTasks(tables, areaIds);
    CheckWorkerKinds(tables, "WorkerLvData", tables.data.m_workerlvdata());
    CheckWorkerKinds(tables, "WorkerNumData", tables.data.m_workernumdata());
}
