// Reading the tuning tables of a folder: layout rules and the errors that name file, line, column.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "Framework/Protos/DataTables.h"
#include "tests/Framework/Protos/TableFolder.h"

using Kestrel::DataTableError;
using Kestrel::DataTables;

namespace {

// Loads tuning tables from a scratch folder and compares either the parsed data or the error text.
// Tests work on their own TableFolder, a disposable copy of the committed tables, and alter its
// files before calling DataTables::Load. The helper here turns a load error into a string and a
// successful load into "no error", so a substring check that fails still prints something useful.
// The last two tests cover WriteFile: its round trip, its failures, and output names that are not
// regular files.
std::string LoadError(const TableFolder& folder) {
    try {
        DataTables::Load(folder.dir());
    } catch (const DataTableError& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace

TEST(DataTables, ReadsEveryTableWithRowLinesAndSkipsCommentsAndBlankLines) {
    TableFolder folder;
    folder.Write("OrderData",
                 "# orders\n"
                 "id\tdemandPer\tdemandCountRange\tgoldRewardRange\textraRewardType\t"
                 "extraRewardRange\tweight\tchangeWeight\n"
                 "\n"
                 "1\t0.5\t0.8,1.2\t5,10\t1\t1,3\t30\t0\r\n"
                 "# retired row\n"
                 "2\t0.6\t0.8,1.2\t0\t1\t1,3\t20\t0\n");
    const Kestrel::LoadedTables tables = DataTables::Load(folder.dir());
    ASSERT_EQ(tables.data.m_orderdata_size(), 2);
    // The second order's gold range is the single value 0, which reads as a list of one item.
    EXPECT_EQ(tables.data.m_orderdata(1).goldrewardrange_size(), 1);
    // File lines are counted from 1 and include skipped ones: comment 1, header 2, blank 3, first
    // row 4, comment 5, second row 6.
    EXPECT_EQ(tables.rowLines.at("OrderData"), (std::vector<int>{4, 6}));
    // Tables the test did not write come from the committed copy, so this count must follow any
    // row added to or removed from AreaData there.
    EXPECT_EQ(tables.data.m_areadata_size(), 6);
    EXPECT_EQ(tables.data.m_shopdata_size(), 0);
    EXPECT_EQ(DataTables::TableNames().size(), 7u);
}

TEST(DataTables, AByteOrderMarkCrlfLineEndsAndNoFinalNewlineReadTheSame) {
    TableFolder folder;
    // The reference is taken before the file is rewritten. Comparing serialized bytes covers all
    // the tables at once.
    const std::string plain = DataTables::Load(folder.dir()).data.SerializeAsString();
    std::string text = folder.Read("AreaData");
    std::string crlf;
    // Each line end becomes CRLF, and the loop after this strips the final ones, so the last row
    // ends at the end of the file.
    for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    while (!crlf.empty() && (crlf.back() == '\n' || crlf.back() == '\r')) crlf.pop_back();
    // These three bytes are the UTF-8 byte order mark; they must not become part of the first
    // header name.
    folder.Write("AreaData", "\xEF\xBB\xBF" + crlf);
    EXPECT_EQ(DataTables::Load(folder.dir()).data.SerializeAsString(), plain);
}

struct Breakage {
    const char* table;
    const char* from;
    const char* to;
    const char* expected;  // location and problem, after the folder
};

void PrintTo(const Breakage& c, std::ostream* os) {
    *os << c.table << ": " << c.expected;
}

class DataTablesBroken : public testing::TestWithParam<Breakage> {};

TEST_P(DataTablesBroken, NamesFileLineAndColumn) {
    TableFolder folder;
    const Breakage& b = GetParam();
    // If the committed tables change and the text to replace is gone, the case stops here and
    // prints that text, instead of loading an unbroken folder.
    ASSERT_TRUE(folder.Replace(b.table, b.from, b.to)) << b.from;
    const std::string error = LoadError(folder);
    // Path, line and column are matched as one run, so the right position reported for the wrong
    // file fails.
    EXPECT_NE(error.find((folder.dir() / b.table).string() + ".tsv:" + b.expected),
              std::string::npos)
        << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataTablesBroken,
    testing::Values(
        Breakage{"AreaData", "Sole Machine B\t1068", "Sole Machine B\t1o68",
                 "3:5: '1o68' is not a number (uint64)"},
        Breakage{"AreaData", "10,30,60\t300000", "10,30,60", "3:20: missing field"},
        Breakage{"TaskTypeData", "Unlock #", "Unlock #\textra", "3:5: extra field 'extra'"},
        Breakage{"WorkerNumData", "WorkerType\tid\tCount", "WorkerType\tid\tcount",
                 "1:3: header names 'count' where 'Count' belongs"},
        Breakage{"TaskData", "\tRewardNum", "", "1:7: header lacks the column 'RewardNum'"},
        Breakage{"OrderData", "0.3\t0.8,1.2", "0.3\t0.8;1.2", "2:3:"}));

TEST(DataTables, AMissingTableFileIsNamed) {
    TableFolder folder;
    std::filesystem::remove(folder.File("WorkerLvData"));
    EXPECT_NE(LoadError(folder).find("WorkerLvData.tsv: cannot open the table file"),
              std::string::npos);
}

TEST(DataTables, WriteFileRoundTripsAndNamesAnUnwritableFile) {
    TableFolder folder;
    const auto tables = DataTables::Load(folder.dir());
    // Neither `out` nor `Protos` exists yet, so WriteFile has to create the parent folders.
    const auto file = folder.dir() / "out" / "Protos" / "DataSources.bytes";
    DataTables::WriteFile(tables.data, file);
    std::ifstream in(file, std::ios::binary);
    DataSources back;
    ASSERT_TRUE(back.ParseFromIstream(&in));
    EXPECT_EQ(back.SerializeAsString(), tables.data.SerializeAsString());
    try {
        // AreaData.tsv is a regular file and cannot act as a parent folder, so the output cannot
        // be created.
        DataTables::WriteFile(tables.data, folder.File("AreaData") / "x.bytes");
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("x.bytes"), std::string::npos);
    }
    // A write that fails keeps the file that was there.
    const auto kept = folder.dir() / "kept";
    // A directory occupying the ".partial" name makes the write fail whatever the user's
    // permissions, before "previous" may be touched.
    std::filesystem::create_directories(kept / "DataSources.bytes.partial");
    std::ofstream(kept / "DataSources.bytes") << "previous";
    EXPECT_THROW(DataTables::WriteFile(tables.data, kept / "DataSources.bytes"),
                 std::runtime_error);
    std::stringstream previous;
    previous << std::ifstream(kept / "DataSources.bytes").rdbuf();
    EXPECT_EQ(previous.str(), "previous");
}

// The output went over whatever stood at the name: a device node (a machine lost /dev/full),
// a FIFO, a link.
TEST(DataTables, WriteFileNeverReplacesADeviceAFifoOrALink) {
    TableFolder folder;
    const auto tables = DataTables::Load(folder.dir());
    const auto fifo = folder.dir() / "fifo";
    // Opening a FIFO for writing normally blocks until a reader appears, so a WriteFile that
    // simply opened it would hang here.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto target = folder.dir() / "target";
    std::ofstream(target) << "kept";
    const auto link = folder.dir() / "link";
    std::filesystem::create_symlink(target, link);
    for (const auto& out : {std::filesystem::path("/dev/null"), fifo, link}) {
        SCOPED_TRACE(out);
        try {
            DataTables::WriteFile(tables.data, out);
            ADD_FAILURE() << "written";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(out.string()), std::string::npos);
        }
    }
    // An exception alone would not show that the names were left as they were, so the file types
    // are checked afterwards.
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    std::stringstream kept;
    // Writing through the link would leave the link itself intact, so the target's content is
    // checked too.
    kept << std::ifstream(target).rdbuf();
    EXPECT_EQ(kept.str(), "kept");
}
