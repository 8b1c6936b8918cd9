/*
 * Walks the loaded tables and throws at the first value that would break the models' formulas,
 * lookups or draws. Check runs areas, orders, tasks, worker tables and texts in that order, and
 * the area ids gathered first serve the task check. The growth checks call BaseAreaModel::GetValue
 * itself, so a change to that formula changes what passes here. Within a table, size and order
 * tests come before the code that indexes the arrays.
 */
#include "game/data/StaticDataCheck.h"

#include <google/protobuf/descriptor.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "game/economy/BaseAreaModel.h"
#include "game/economy/WorldInfo.h"

namespace {

using Kestrel::LoadedTables;

// Strictly rising: equal neighbours fail, so 10, 25, 25 is refused at the third value. An empty or
// one-element list passes, which is why callers test the size themselves.
template <typename Values>
bool Ascending(const Values& values) {
    for (int i = 1; i < values.size(); ++i) {
        if (values[i] <= values[i - 1]) return false;
    }
    return true;
}

// The whole text must be used up by strtod: "12abc" stops after two characters and fails. Empty
// text is refused first, because there the end pointer would equal both start and end and look
// like success.
bool IsNumber(const std::string& text) {
    if (text.empty()) return false;
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

// A reward the task pays: a decimal number, finite and not negative ("nan" and "inf" parse).
bool IsReward(const std::string& text) {
    if (!IsNumber(text)) return false;
    const double value = std::strtod(text.c_str(), nullptr);
    return std::isfinite(value) && value >= 0;
}

std::string Text(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// The growth formulas of one area row, read at the levels the game can reach: levels start at 0
// (a locked area) and stop at the last evolution level.
void CheckGrowth(const AreaData& a,
                 const std::function<void(const char*, const std::string&)>& fail) {
    const std::pair<const char*, int> types[] = {{"SalaryVarType", a.salaryvartype()},
                                                 {"TimeVarType", a.timevartype()},
                                                 {"TimeCostVarType", a.timecostvartype()},
                                                 {"SalaryCostVarType", a.salarycostvartype()}};
    // GetValue returns 0 for a type it does not know, so a wrong type would turn a salary, time or
    // cost into 0 without an error. Checking the types first keeps the later messages about real
    // growth.
    for (const auto& [field, type] : types) {
        if (type != 1 && type != 2) {
            fail(field,
                 "growth type must be 1 (linear) or 2 (exponential), not " + std::to_string(type));
        }
    }
    // Both arrays are known to be filled and rising here, because CheckAreas tests that before
    // calling; the last entry is therefore the highest level.
    const int salaryCap = a.baseevolevel(a.baseevolevel_size() - 1);
    const int timeCap = a.viewevolevel(a.viewevolevel_size() - 1);
    float ratio = 0;
    for (float r : a.salaryevoratio()) {
        // Written as a negated comparison so that NaN, which fails every comparison, is caught
        // too.
        if (!(r >= 0) || !std::isfinite(r)) {
            fail("SalaryEvoRatio", "multipliers must be finite numbers of at least 0");
        }
        // Keeps the largest multiplier, so one test of the salary at the cap covers the worst
        // case.
        ratio = std::max(ratio, r);
    }
    const double salary = BaseAreaModel::GetValue(
        a.salaryvartype(), salaryCap, static_cast<double>(a.basesalary()), a.salaryvarratio());
    // GetValue takes the exponential in float, which overflows a little above an exponent of 88.7.
    // With a ratio of 0.9 and a cap of 100 the exponent is 99 * 0.9 = 89.1, so the salary is
    // already infinite. An infinite salary times a multiplier of 0 gives NaN, which fails here as
    // well.
    if (!std::isfinite(salary * static_cast<double>(ratio))) {
        fail("SalaryVarRatio",
             "salary overflows to infinity by salary level " + std::to_string(salaryCap));
    }
    // A linear salary has its lowest value at one end of the range, so two levels are enough. A
    // positive ratio is lowest at level 0, where a base of 3 and a ratio of 5 give 3 - 5 = -2; a
    // negative ratio is lowest at the cap.
    for (int level : {0, salaryCap}) {
        if (BaseAreaModel::GetValue(a.salaryvartype(), level, static_cast<double>(a.basesalary()),
                                    a.salaryvarratio()) < 0) {
            fail("SalaryVarRatio",
                 "linear salary is negative at salary level " + std::to_string(level));
        }
    }
    // Uses the negated ratio and the cast to float exactly as BaseAreaModel::Time does, so the
    // value tested is the one the game would use. A steep exponential can shrink to 0 in float,
    // and MinSalary divides by this time.
    const float time = static_cast<float>(
        BaseAreaModel::GetValue(a.timevartype(), timeCap, a.basetime(), -a.timevarratio()));
    if (!(time > 0) || !std::isfinite(time)) {
        fail("TimeVarRatio",
             "cycle time reaches " + Text(time) + " by time level " + std::to_string(timeCap));
    }
    // The arguments of one GetValue cost curve, with the two field names its messages need.
    struct Cost {
        const char* base;
        const char* ratio;
        int type;
        std::uint64_t start;
        float k;
        int cap;
    };
    // Each cost curve is paired with the cap of the level it raises: time costs run over time
    // levels, salary costs over salary levels.
    const Cost costs[] = {{"TimeBaseCost", "TimeCostVarRatio", a.timecostvartype(),
                           a.timebasecost(), a.timecostvarratio(), timeCap},
                          {"SalaryBaseCost", "SalaryCostVarRatio", a.salarycostvartype(),
                           a.salarybasecost(), a.salarycostvarratio(), salaryCap}};
    for (const Cost& c : costs) {
        // Both curve kinds have their extremes at the ends of the range. The cap is included
        // although nothing can be bought there, because the purchase methods work out the cost
        // before they look at the cap.
        for (int level : {0, c.cap}) {
            const double cost =
                BaseAreaModel::GetValue(c.type, level, static_cast<double>(c.start), c.k);
            if (cost < 0) {
                fail(c.ratio, std::string("linear cost from ") + c.base + " is " + Text(cost) +
                                  " at level " + std::to_string(level));
            }
            // Also catches NaN, which slips through the test for a negative cost above.
            if (!std::isfinite(cost)) {
                fail(c.ratio, "cost overflows to infinity by level " + std::to_string(level));
            }
        }
    }
}

// Texts come from spreadsheets and editors; a NUL byte cuts them short in every C string the
// engine makes of them.
void CheckTexts(const LoadedTables& t) {
    using google::protobuf::FieldDescriptor;
    // Reflection visits the fields by descriptor, so a table or text field added to the schema is
    // checked without a change here.
    const auto* reflection = t.data.GetReflection();
    const auto* root = t.data.GetDescriptor();
    for (int l = 0; l < root->field_count(); ++l) {
        const FieldDescriptor* list = root->field(l);
        // Relies on the fields of the root being repeated messages; a plain field there has no
        // message type to name.
        const std::string table = list->message_type()->name();
        for (int row = 0; row < reflection->FieldSize(t.data, list); ++row) {
            const auto& record = reflection->GetRepeatedMessage(t.data, list, row);
            const auto* type = record.GetDescriptor();
            for (int f = 0; f < type->field_count(); ++f) {
                const FieldDescriptor* field = type->field(f);
                // Protobuf gives bytes fields this same C++ type, so they are searched as well.
                if (field->cpp_type() != FieldDescriptor::CPPTYPE_STRING) continue;
                const auto* values = record.GetReflection();
                // A single field is treated as a list of one. The two kinds need different getters
                // below, since protobuf reflection aborts when a getter does not match the field's
                // label.
                const int count = field->is_repeated() ? values->FieldSize(record, field) : 1;
                for (int v = 0; v < count; ++v) {
                    const std::string text = field->is_repeated()
                                                 ? values->GetRepeatedString(record, field, v)
                                                 : values->GetString(record, field);
                    if (text.find('\0') != std::string::npos) {
                        throw t.ErrorAt(table, row, field->name(), "text holds a NUL byte");
                    }
                }
            }
        }
    }
}

// Fills areaIds as it goes; CheckTasks later looks up the areas that tasks refer to in this set.
void CheckAreas(const LoadedTables& t, std::set<int>& areaIds) {
    const auto& rows = t.data.m_areadata();
    for (int i = 0; i < rows.size(); ++i) {
        const AreaData& a = rows[i];
        // Throws on every call and so never returns, which lets each later line rely on the tests
        // before it. The array indexing below and in CheckGrowth depends on that.
        auto fail = [&](const char* field, const std::string& problem) {
            throw t.ErrorAt("AreaData", i, field, problem);
        };
        if (!areaIds.insert(a.id()).second)
            fail("id", "duplicate area id " + std::to_string(a.id()));
        if (a.type() < 1 || a.type() > 3) fail("type", "area kind must be 1, 2 or 3");
        if (a.baseevolevel_size() == 0 || !Ascending(a.baseevolevel())) {
            fail("BaseEvoLevel", "needs at least one salary level, in rising order");
        }
        // BaseAreaModel uses CurrentSalaryIndex, a position in BaseEvoLevel, to read
        // SalaryEvoRatio as well, so a shorter list would make SalaryMultiple throw.
        if (a.salaryevoratio_size() != a.baseevolevel_size()) {
            fail("SalaryEvoRatio", "needs one multiplier per BaseEvoLevel entry (" +
                                       std::to_string(a.baseevolevel_size()) + ")");
        }
        // BaseAreaModel::NextTimeLV reads entry Rank - 1 of this list, so its length must cover
        // the ranks that still look for a next step.
        if (a.viewevolevel_size() < 3 || !Ascending(a.viewevolevel())) {
            fail("ViewEvoLevel", "needs at least three time levels, in rising order");
        }
        if (a.basetime() <= 0) fail("BaseTime", "cycle time must be positive");
        const int maxTimeLv = a.viewevolevel(a.viewevolevel_size() - 1);
        // Level 1 has the base time, so the last level lies maxTimeLv - 1 steps away. A base of 10
        // with a ratio of 0.5 gives 10 - 20 * 0.5 = 0 at level 21 and is refused, while a last
        // level of 20 leaves 0.5 and passes.
        if (a.timevartype() == 1 && a.basetime() - (maxTimeLv - 1) * a.timevarratio() <= 0) {
            fail("TimeVarRatio", "linear cycle time reaches 0 before the last time level " +
                                     std::to_string(maxTimeLv));
        }
        CheckGrowth(a, fail);
    }
}

void CheckOrders(const LoadedTables& t) {
    const auto& rows = t.data.m_orderdata();
    int positive = 0;
    std::set<int> ids;
    // Wider than the limit it is compared with, so the row that passes the limit is measured and
    // not wrapped to a negative sum.
    std::int64_t weights = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const OrderData& o = rows[i];
        if (!ids.insert(o.id()).second) {
            throw t.ErrorAt("OrderData", i, "id", "duplicate order id " + std::to_string(o.id()));
        }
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
        // A weight of 0 is allowed but does not count towards the three rows required below.
        if (o.weight() > 0) ++positive;
        // The draw picks from 1 to the sum with a 32-bit exclusive bound (sum + 1); past that it
        // never ends.
        weights += o.weight();
        // This is 2147483646, so the exclusive bound of sum + 1 is at most 2147483647 and still
        // fits 32 bits.
        constexpr std::int64_t kLargestSum = std::numeric_limits<std::int32_t>::max() - 1;
        if (weights > kLargestSum) {
            throw t.ErrorAt("OrderData", i, "weight",
                            "the weights up to this row add up to " + std::to_string(weights) +
                                ", past " + std::to_string(kLargestSum));
        }
    }
    // Reached for an empty table too. The fault belongs to the table as a whole, so zeros are
    // passed in place of a row's position.
    if (positive < 3) {
        throw Kestrel::DataTableError(t.FileOf("OrderData"), 0, 0,
                                      "needs at least three rows with a positive weight");
    }
}

// Needs the complete id set from CheckAreas, and collects the known task kinds before it reads the
// first task.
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
        // A world seen for the first time starts at 0, because the map creates missing entries as
        // 0. Rows of the two worlds may be mixed: world 1 id 0, world 2 id 0, world 1 id 1 passes,
        // and a following world 1 id 3 fails with 2 expected.
        const int expected = nextId[task.worldid()]++;
        if (task.id() != expected) {
            fail("Id", "task ids of world " + std::to_string(task.worldid()) +
                           " must run 0, 1, 2, ...; expected " + std::to_string(expected));
        }
        if (!kinds.count(task.tasktype())) {
            fail("TaskType", "unknown task kind " + std::to_string(task.tasktype()));
        }
        // For these two kinds the custom value names an area.
        if (task.tasktype() == 1 || task.tasktype() == 2) {
            const std::string& area = task.customvalue();
            // The number test has to come first: atoi returns 0 for text it cannot read, which
            // would match an area with id 0.
            if (!IsNumber(area) || !areaIds.count(std::atoi(area.c_str()))) {
                fail("CustomValue", "unknown area id '" + area + "'");
            }
        }
        if (task.targetvalue() <= 0) fail("TargetValue", "target must be positive");
        if (!IsReward(task.rewardnum())) {
            fail("RewardNum",
                 "reward '" + task.rewardnum() + "' must be a finite number of at least 0");
        }
    }
}

// Rows per worker kind, at least `needed(kind)` of them; ids unique within the table; prices
// finite and not negative.
template <typename Rows, typename Needed>
void CheckWorkerKinds(const LoadedTables& t, const char* table, const Rows& rows, Needed needed,
                      const char* needs) {
    std::map<int, int> perKind;
    // One set for both kinds, so a row of kind 0 and a row of kind 1 may not share an id.
    std::set<int> ids;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].workertype() != 0 && rows[i].workertype() != 1) {
            throw t.ErrorAt(table, i, "WorkerType", "worker kind must be 0 or 1");
        }
        if (!ids.insert(rows[i].id()).second) {
            throw t.ErrorAt(table, i, "id",
                            "duplicate worker row id " + std::to_string(rows[i].id()));
        }
        if (!(rows[i].unlockprice() >= 0) || !std::isfinite(rows[i].unlockprice())) {
            throw t.ErrorAt(
                table, i, "UnlockPrice",
                "price " + Text(rows[i].unlockprice()) + " must be a finite number of at least 0");
        }
        ++perKind[rows[i].workertype()];
    }
    // Loops over the fixed kinds and not over the map, so a kind without any row is found: its
    // missing entry reads as 0.
    for (int kind : {0, 1}) {
        if (perKind[kind] < needed(kind)) {
            throw Kestrel::DataTableError(t.FileOf(table), 0, 0,
                                          "worker kind " + std::to_string(kind) +
                                              " needs at least " + std::to_string(needed(kind)) +
                                              " rows " + needs + "; it has " +
                                              std::to_string(perKind[kind]));
        }
    }
}

void CheckWorkerLevels(const LoadedTables& t) {
    const auto& rows = t.data.m_workerlvdata();
    for (int i = 0; i < rows.size(); ++i) {
        const WorkerLvData& w = rows[i];
        // The negated form refuses NaN together with 0 and negative times.
        if (!(w.worktime() > 0) || !std::isfinite(w.worktime())) {
            throw t.ErrorAt("WorkerLvData", i, "WorkTime",
                            "work time must be a positive number of seconds");
        }
        if (!(w.gainperonce() >= 0) || !std::isfinite(w.gainperonce())) {
            throw t.ErrorAt(
                "WorkerLvData", i, "GainPerOnce",
                "gain " + Text(w.gainperonce()) + " must be a finite number of at least 0");
        }
    }
    // Row 0 is never a group's level: a new group starts at level 1.
    CheckWorkerKinds(
        t, "WorkerLvData", rows, [](int) { return 2; }, "(rows 0 and 1)");
    // The head count is a row index: a first run's count needs its own row.
    CheckWorkerKinds(
        t, "WorkerNumData", t.data.m_workernumdata(),
        [](int kind) {
            // A head count of n reads row n, counted from 0, so n + 1 rows are needed; a count of
            // 3 uses rows 0 to 3, which makes four.
            return (kind == 0 ? WorldInfo::kFirstSpiralWorkers : WorldInfo::kFirstRepairWorkers) +
                   1;
        },
        "(one per head count up to a first run's)");
}

}  // namespace

// Copies the message into a temporary LoadedTables that carries nothing but the data and its path,
// then runs the same checks.
void StaticDataCheck::CheckDataFile(const DataSources& data, const std::filesystem::path& file) {
    Kestrel::LoadedTables tables;
    tables.data = data;
    tables.dataFile = file;
    Check(tables);
}

void StaticDataCheck::Check(const LoadedTables& tables) {
    // Shared between two checks: CheckAreas must fill it before CheckTasks reads it, or valid area
    // references would be reported as unknown.
    std::set<int> areaIds;
    CheckAreas(tables, areaIds);
    CheckOrders(tables);
    CheckTasks(tables, areaIds);
    CheckWorkerLevels(tables);
    CheckTexts(tables);
}
