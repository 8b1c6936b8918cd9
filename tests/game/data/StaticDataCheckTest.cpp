// Consistency faults in the tables that datatool refuses, each named by file, line and column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/StaticDataCheck.h"
#include "tests/Framework/Protos/TableFolder.h"

namespace {

// Damages the committed tables one fault at a time and expects StaticDataCheck to throw a
// DataTableError naming the place. A Fault swaps a piece of text, while a FormulaFault sets cells
// by line and column. Both kinds go through a fresh TableFolder, are loaded again and checked, and
// the message must contain "<table>.tsv:" followed by the expected line, column and text.
// CommittedTablesPass shows that the unedited tables are accepted, so a refusal comes from the
// edit.
struct Fault {
    const char* table;
    const char* from;
    const char* to;
    const char* expected;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to describe a parameter;
// without it a failing case would show as raw bytes.
void PrintTo(const Fault& c, std::ostream* os) {
    *os << c.table << ": " << c.expected;
}

class StaticDataCheckFault : public testing::TestWithParam<Fault> {};

// A table cell set to a value (line counts the header; 0 replaces the whole file).
struct Cell {
    int line;
    int column;
    // Needs std::string because one case puts a NUL inside the text: "Sole\0A"s keeps all six
    // characters, where a C string would end after "Sole".
    std::string value;
};

struct FormulaFault {
    const char* table;
    // A list, since some faults appear only when several cells change together, such as start,
    // growth type and ratio.
    std::vector<Cell> cells;
    const char* expected;
};

// WorkerNumData with one head-count row too few for a first run's tapping workers (3 + row 0).
const char* const kShortHeadCounts =
    "WorkerType\tid\tCount\tUnlockPrice\n"
    "0\t1\t0\t150\n0\t2\t1\t360\n0\t3\t2\t864\n"
    "1\t4\t0\t120\n1\t5\t1\t288\n1\t6\t2\t691\n";

}  // namespace

TEST(StaticDataCheck, CommittedTablesPass) {
    TableFolder folder;
    EXPECT_NO_THROW(StaticDataCheck::Check(Kestrel::DataTables::Load(folder.dir())));
}

TEST_P(StaticDataCheckFault, IsReportedAtItsCell) {
    TableFolder folder;
    const Fault& f = GetParam();
    // Stops if the text to replace is no longer in the table; otherwise the case would go on to
    // check an unedited folder.
    ASSERT_TRUE(folder.Replace(f.table, f.from, f.to)) << f.from;
    // Loaded outside the try block, so a table that cannot even be read fails the test and is not
    // mistaken for a finding of Check.
    const auto tables = Kestrel::DataTables::Load(folder.dir());
    try {
        StaticDataCheck::Check(tables);
        FAIL() << "accepted";
    } catch (const Kestrel::DataTableError& error) {
        const std::string message = error.what();
        // Looks for a substring, so a case may give just the start of the message.
        EXPECT_NE(message.find(std::string(f.table) + ".tsv:" + f.expected), std::string::npos)
            << message;
    }
}

// The linear cycle time case starts at 4.0 s and loses 0.5 per level: 4.0 - 8 * 0.5 = 0 at level
// 9, before even the first time level of 10. The multiplier case leaves five multipliers for six
// evolution levels.
INSTANTIATE_TEST_SUITE_P(
    Cases, StaticDataCheckFault,
    testing::Values(
        Fault{"TaskData", "2\t1\t2\t1\t3\t", "2\t1\t2\t1\t9\t", "16:5: unknown area id '9'"},
        Fault{"TaskData", "2\t2\t5\t10", "2\t2\t7\t10", "17:3: unknown task kind 7"},
        Fault{"TaskData", "2\t3\t1\t5", "2\t4\t1\t5", "18:2: task ids of world 2"},
        Fault{"AreaData", "2\t1\t2\tSole Machine B", "1\t1\t2\tSole Machine B",
              "3:1: duplicate area id 1"},
        Fault{"AreaData", "3\t2\t1", "3\t4\t1", "4:2: area kind must be 1, 2 or 3"},
        Fault{"AreaData", "1,2,3,5,8,12", "1,2,3,5,8", "2:18: needs one multiplier"},
        Fault{"AreaData", "10,30,60", "10,60", "2:19: needs at least three time levels"},
        Fault{"AreaData", "4.0\t2\t0.075\t2\t0.03", "4.0\t2\t0.075\t1\t0.5",
              "2:10: linear cycle time reaches 0"},
        Fault{"OrderData", "0.8,1.2", "0.8", "2:3: needs two values"},
        Fault{"WorkerNumData", "1\t12\t0", "2\t12\t0", "13:1: worker kind must be 0 or 1"}));

// Rows that read fine but break the formulas and draws that use them; each is named at its cell.
TEST(StaticDataCheck, RowsThatBreakTheFormulasAreRefusedAtTheirCell) {
    using namespace std::string_literals;
    // Costs follow start + (level - 1) * k when linear: 5 - 20 = -15 at level 0, and 5 - 299 =
    // -294 at level 300. Exponential cases hit the limits of single precision: at level 200 a
    // ratio of 0.5 gives e^99.5, beyond the largest float, and at time level 60 a ratio of 2 gives
    // e^-118, which rounds to 0. The second weight case sums to 2147483000 + 647 = 2147483647,
    // exactly one past the limit.
    const FormulaFault faults[] = {
        {"AreaData",
         {{2, 11, "5"}, {2, 12, "1"}, {2, 13, "20"}},
         "2:13: linear cost from TimeBaseCost is -15 at level 0"},
        {"AreaData",
         {{3, 14, "5"}, {3, 15, "1"}, {3, 16, "-1"}, {3, 17, "10,20,300"}, {3, 18, "1,2,3"}},
         "3:16: linear cost from SalaryBaseCost is -294 at level 300"},
        {"AreaData",
         {{2, 7, "3"}},
         "2:7: growth type must be 1 (linear) or 2 (exponential), not 3"},
        {"AreaData",
         {{4, 15, "0"}},
         "4:15: growth type must be 1 (linear) or 2 (exponential), not 0"},
        {"AreaData",
         {{2, 7, "2"}, {2, 8, "0.5"}, {2, 17, "10,25,50,100,150,200"}},
         "2:8: salary overflows to infinity by salary level 200"},
        {"AreaData",
         {{2, 12, "2"}, {2, 13, "5"}, {2, 19, "10,30,60"}},
         "2:13: cost overflows to infinity by level 60"},
        {"AreaData",
         {{2, 9, "2"}, {2, 10, "2"}, {2, 19, "10,30,60"}},
         "2:10: cycle time reaches 0 by time level 60"},
        {"AreaData",
         {{2, 17, "10,25,50"}, {2, 18, "1,2,-3"}},
         "2:18: multipliers must be finite numbers of at least 0"},
        {"AreaData", {{2, 4, "Sole\0A"s}}, "2:4: text holds a NUL byte"},
        {"TaskData", {{2, 7, "nan"}}, "2:7: reward 'nan' must be a finite number of at least 0"},
        {"TaskData", {{3, 7, "inf"}}, "3:7: reward 'inf' must be"},
        {"TaskData", {{4, 7, "-5"}}, "4:7: reward '-5' must be"},
        {"OrderData",
         {{2, 7, "2147483000"}, {3, 7, "1000"}},
         "3:7: the weights up to this row add up to 2147484000, past 2147483646"},
        {"OrderData",
         {{2, 7, "2147483000"}, {3, 7, "647"}},
         "3:7: the weights up to this row add up to 2147483647, past 2147483646"},
        {"OrderData", {{3, 1, "1"}}, "3:1: duplicate order id 1"},
        {"WorkerNumData",
         {{0, 0, kShortHeadCounts}},
         " worker kind 0 needs at least 4 rows (one per head count up to a first run's); it has 3"},
        {"WorkerLvData", {{3, 5, "0"}}, "3:5: work time must be a positive number of seconds"},
        {"WorkerLvData", {{4, 5, "-1.5"}}, "4:5: work time must be a positive number of seconds"},
        {"WorkerLvData", {{3, 7, "-40"}}, "3:7: price -40 must be a finite number of at least 0"},
        {"WorkerNumData", {{2, 4, "-1"}}, "2:4: price -1 must be a finite number of at least 0"},
        {"WorkerLvData", {{3, 4, "-1"}}, "3:4: gain -1 must be a finite number of at least 0"},
        {"WorkerLvData", {{3, 2, "1"}}, "3:2: duplicate worker row id 1"},
        {"WorkerNumData", {{4, 2, "2"}}, "4:2: duplicate worker row id 2"},
    };
    for (const FormulaFault& f : faults) {
        // All cases share one test, so the trace is what tells which of them a failure belongs to.
        SCOPED_TRACE(std::string(f.table) + ": " + f.expected);
        // A new folder for each case keeps the edits from piling up.
        TableFolder folder;
        for (const Cell& cell : f.cells) {
            if (cell.line == 0) {
                folder.Write(f.table, cell.value);
            } else {
                ASSERT_TRUE(folder.SetCell(f.table, cell.line, cell.column, cell.value));
            }
        }
        try {
            // Loading is inside the try block here, so a refusal raised while reading also counts,
            // provided it names the same cell.
            StaticDataCheck::Check(Kestrel::DataTables::Load(folder.dir()));
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const Kestrel::DataTableError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(std::string(f.table) + ".tsv:" + f.expected), std::string::npos)
                << message;
        }
    }
}
