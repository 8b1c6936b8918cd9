// Consistency faults in the tables that datatool refuses, each named by file, line and column.
#include <gtest/gtest.h>

#include "game/data/StaticDataCheck.h"
#include "tests/Framework/Protos/TableFolder.h"

namespace {

struct Fault {
    const char* table;
    const char* from;
    const char* to;
    const char* expected;
};

void PrintTo(const Fault& c, std::ostream* os) {
    *os << c.table << ": " << c.expected;
}

class StaticDataCheckFault : public testing::TestWithParam<Fault> {};

}  // namespace

TEST(StaticDataCheck, CommittedTablesPass) {
    TableFolder folder;
    EXPECT_NO_THROW(StaticDataCheck::Check(Kestrel::DataTables::Load(folder.dir())));
}

TEST_P(StaticDataCheckFault, IsReportedAtItsCell) {
    TableFolder folder;
    const Fault& f = GetParam();
    ASSERT_TRUE(folder.Replace(f.table, f.from, f.to)) << f.from;
    const auto tables = Kestrel::DataTables::Load(folder.dir());
    try {
        StaticDataCheck::Check(tables);
        FAIL() << "accepted";
    } catch (const Kestrel::DataTableError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(std::string(f.table) + ".tsv:" + f.expected), std::string::npos)
            << message;
    }
}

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
