// Row reader and record building from table rows.
#include <gtest/gtest.h>

#include "Framework/Protos/DataRow.h"
#include "Framework/Protos/DataSources.pb.h"
#include "Framework/Protos/RecordRows.h"

using Kestrel::DataRow;
using Kestrel::DataRowError;

// Checks the tab-separated row reader, the records built from it, and the wire form of a repeated
// integer field. A DataRow hands out its fields from left to right, one per pull, and throws a
// DataRowError with a 1-based column when a field is absent or malformed. GetData fills a record
// through the same reader, so a short row ends in the same error type.
TEST(DataRow, PullsEachKindInOrder) {
    DataRow row("7\t-3.5\t2.5e6\ttrue\tHello world\t1,2,3\t0.5,1.5\t\r");
    EXPECT_EQ(row.FieldCount(), 8u);
    EXPECT_EQ(row.PullInt(), 7);
    EXPECT_FLOAT_EQ(row.PullFloat(), -3.5f);
    // An exponent is accepted as long as the value is whole: 2.5e6 gives 2500000, while 2.5 and -1
    // are among the refused cases below.
    EXPECT_EQ(row.PullUInt64(), 2500000u);
    EXPECT_TRUE(row.PullBool());
    EXPECT_EQ(row.PullString(), "Hello world");
    EXPECT_EQ(row.PullIntArray(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(row.PullFloatArray(), (std::vector<float>{0.5f, 1.5f}));
    EXPECT_TRUE(row.PullIntArray().empty());  // the empty last field; '\r' dropped
    EXPECT_TRUE(row.AtEnd());
}

TEST(DataRow, PullingPastTheLastFieldNamesTheColumn) {
    DataRow row("1\t2");
    row.PullInt();
    row.PullInt();
    try {
        row.PullInt();
        FAIL() << "no error";
    } catch (const DataRowError& error) {
        // Two fields were consumed, so the absent one is column 3.
        EXPECT_EQ(error.column(), 3u);
        EXPECT_NE(std::string(error.what()).find("missing field"), std::string::npos);
    }
}

struct BadField {
    const char* text;
    int kind;  // 0 int, 1 float, 2 uint64, 3 bool, 4 int array, 5 double
};

// GoogleTest finds this overload by argument type and uses it to describe a parameter; otherwise
// it would dump the struct's raw bytes.
void PrintTo(const BadField& c, std::ostream* os) {
    *os << "[" << c.text << "] kind " << c.kind;
}

class DataRowBadField : public testing::TestWithParam<BadField> {};

TEST_P(DataRowBadField, ThrowsWithTheColumn) {
    // A valid field comes first so that the bad one sits in column 2, which tells a real column
    // count from a constant 1.
    DataRow row(std::string("ok\t") + GetParam().text);
    row.PullString();
    try {
        switch (GetParam().kind) {
            case 0:
                row.PullInt();
                break;
            case 1:
                row.PullFloat();
                break;
            case 2:
                row.PullUInt64();
                break;
            case 3:
                row.PullBool();
                break;
            case 4:
                row.PullIntArray();
                break;
            default:
                row.PullDouble();
                break;
        }
        FAIL() << "accepted '" << GetParam().text << "'";
    } catch (const DataRowError& error) {
        EXPECT_EQ(error.column(), 2u);
    }
}

// Among the refusals, 99999999999 exceeds a 32-bit int, 1e99 exceeds the float range, "1,,3" has
// an empty item, and nan is refused even though a double could hold it.
INSTANTIATE_TEST_SUITE_P(Cases, DataRowBadField,
                         testing::Values(BadField{"", 0}, BadField{"12abc", 0}, BadField{"1.5", 0},
                                         BadField{"99999999999", 0}, BadField{"x", 1},
                                         BadField{"1e99", 1}, BadField{"-1", 2}, BadField{"2.5", 2},
                                         BadField{"yes", 3}, BadField{"1,,3", 4},
                                         BadField{"1;2", 4}, BadField{"nan", 5}));

TEST(RecordRows, GetDataFillsMembersInFieldNumberOrder) {
    // The row has twenty fields. The tenth, 0.03, lands in timevarratio, and the nineteenth,
    // "10,30,60", becomes a list whose index 2 is 60, so a shift by one column would show.
    DataRow row(
        "2\t1\t3\tSole Machine B\t40\t4\t2\t0.075\t2\t0.03\t120\t2\t0.16\t100\t2\t0.14\t"
        "10,25\t1,2\t10,30,60\t60000");
    const AreaData area = Kestrel::GetData<AreaData>(row);
    EXPECT_TRUE(row.AtEnd());
    EXPECT_EQ(area.id(), 2);
    EXPECT_EQ(area.serial(), 3);
    EXPECT_EQ(area.name(), "Sole Machine B");
    EXPECT_EQ(area.basesalary(), 40u);
    EXPECT_FLOAT_EQ(area.timevarratio(), 0.03f);
    EXPECT_EQ(area.salaryevoratio_size(), 2);
    EXPECT_EQ(area.viewevolevel(2), 60);
    EXPECT_EQ(area.unlockcost(), 60000u);
}

TEST(RecordRows, GetDataOfAShortRowThrows) {
    DataRow row("0\t1\t1\t1.5");  // WorkerLvData has seven members
    EXPECT_THROW(Kestrel::GetData<WorkerLvData>(row), DataRowError);
}

TEST(StaticDataWire, RepeatedInt32ReadsTheSamePackedOrUnpacked) {
    AreaData area;
    for (int level : {10, 25, -1}) area.add_baseevolevel(level);
    const std::string unpacked = area.SerializeAsString();
    // Field 17, wire type 2: one length-delimited run of varints.
    std::string payload;
    payload += char(10);
    payload += char(25);
    // A negative int32 is sign-extended to 64 bits before varint encoding, so -1 takes ten bytes.
    payload += std::string("\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01", 10);
    // The tag is 17 * 8 + 2 = 138, which as a varint is 0x8a 0x01.
    std::string packed = "\x8a\x01";
    // The payload is 1 + 1 + 10 = 12 bytes; a length below 128 fits in a single varint byte.
    packed += char(payload.size());
    packed += payload;
    AreaData a, b;
    ASSERT_TRUE(a.ParseFromString(unpacked));
    ASSERT_TRUE(b.ParseFromString(packed));
    EXPECT_EQ(a.SerializeAsString(), b.SerializeAsString());
    EXPECT_EQ(b.baseevolevel(2), -1);
    // The writer emits one field occurrence per element (tag 0x88 0x01, varint).
    EXPECT_EQ(static_cast<unsigned char>(unpacked[0]), 0x88);
}
