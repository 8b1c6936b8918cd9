// Tests of the record merge (defaults, lists, nested records) and of integer acceptance.
#include <gtest/gtest.h>

#include <cmath>

#include "Framework/Save/SaveCodec.h"

namespace {

// Checks how Fill merges stored JSON over a record's defaults and how ToJson writes it back. The
// tests tell three sources of a field's value apart: the stored JSON, InitDefault, and the
// constructor's initializer, which absent numbers fall back to. Most of them go through Filled,
// which fills a fresh WorldRec from a JSON text, while a parameter table covers which integers
// each field type takes. The last tests cover numbers that are not finite, in both directions, and
// keys given twice in one object.
class AreaRec : public BaseSaveInfo {
public:
    int32_t id = 0;
    int32_t level = 0;
    std::string name;
    void InitDefault() override {
        id = 0;
        level = 1;
        name = "area";
    }
    SAVE_FIELDS(id, level, name)
};

// Holds a field of each kind the tests need: record list, plain list, fixed array, map, nested
// record and scalars. Each InitDefault value differs from the constructor's, so a check can tell
// which of the two a field ended with.
class WorldRec : public BaseSaveInfo {
public:
    std::vector<AreaRec> areas;
    std::vector<int32_t> unlocked;
    std::array<AreaRec, 2> pair;
    std::map<std::string, int32_t> stock;
    AreaRec boss;
    int64_t big = 0;
    uint64_t reward = 0;
    double coin = 0;
    bool flag = false;
    // The initializer is neither zero nor the InitDefault value 5, so an absent number that reads
    // 7 must have come from the constructor.
    int32_t withInit = 7;
    std::string title;

    void InitDefault() override {
        areas.assign(3, AreaRec{});
        for (int i = 0; i < 3; ++i) {
            areas[i].InitDefault();
            // Set after InitDefault, which puts id back to 0. The ids 1, 2 and 3 show which
            // default elements survive a merge.
            areas[i].id = i + 1;
        }
        unlocked = {1, 2, 3};
        pair[0].InitDefault();
        pair[1].InitDefault();
        stock = {{"Sole", 3}};
        boss.InitDefault();
        // This 9 belongs to WorldRec's defaults, not to AreaRec's, so it shows whether a merge
        // kept the outer default or started the nested record anew.
        boss.id = 9;
        big = 1;
        reward = 2;
        coin = 100;
        flag = true;
        withInit = 5;
        title = "default";
    }
    SAVE_FIELDS(areas, unlocked, pair, stock, boss, big, reward, coin, flag, withInit, title)
};

class DerivedRec : public AreaRec {
public:
    double extra = 0;
    void InitDefault() override {
        // The override hides the base version, so it has to call it; otherwise name would stay
        // empty and level 0.
        AreaRec::InitDefault();
        extra = 0.5;
    }
    SAVE_FIELDS_DERIVED(AreaRec, extra)
};

// Leaves InitDefault without an override, so that Fill runs into the base version, which throws.
class NoDefaults : public BaseSaveInfo {
public:
    int32_t x = 0;
    SAVE_FIELDS(x)
};

// InitDefault is not called here because Fill applies the defaults itself. Exceptions from Fill
// pass through to the caller, which the refusal tests rely on.
WorldRec Filled(const char* json) {
    WorldRec record;
    record.Fill(Kestrel::SaveJson::parse(json));
    return record;
}

// Elements merge by index. The one stored record updates areas[0], whose absent name stays "area",
// while areas[1] and areas[2] keep their defaults whole.
TEST(SaveFillTest, ShorterStoredListMergesIntoTheFirstDefaults) {
    WorldRec r = Filled(R"({"areas": [{"id": 1, "level": 5}]})");
    ASSERT_EQ(r.areas.size(), 3u);
    EXPECT_EQ(r.areas[0].level, 5);
    EXPECT_EQ(r.areas[0].name, "area");
    EXPECT_EQ(r.areas[1].id, 2);
    EXPECT_EQ(r.areas[2].id, 3);
    EXPECT_EQ(r.areas[2].level, 1);
}

// Indexes 0 to 2 merge into the three defaults. Indexes 3 and 4 have no default to merge into, so
// each starts as a new AreaRec with its own InitDefault, which is where the name "area" comes
// from.
TEST(SaveFillTest, LongerStoredListAppendsMergedNewRecords) {
    WorldRec r = Filled(R"({"areas": [{}, {}, {}, {"id": 4, "level": 2}, {"name": "x"}]})");
    ASSERT_EQ(r.areas.size(), 5u);
    EXPECT_EQ(r.areas[3].id, 4);
    EXPECT_EQ(r.areas[3].level, 2);
    EXPECT_EQ(r.areas[3].name, "area");
    EXPECT_EQ(r.areas[4].level, 0) << "absent numbers take the constructor's value";
    EXPECT_EQ(r.areas[4].name, "x");
}

// Lists of plain values and maps are replaced whole, so 1, 2, 3 and "Sole" are gone. An empty
// stored list also wins; otherwise a list emptied in play would come back filled.
TEST(SaveFillTest, StoredPlainListsAndEmptyListsReplaceTheDefault) {
    WorldRec r = Filled(R"({"unlocked": [7], "areas": [], "stock": {"Rubber": 1}})");
    EXPECT_EQ(r.unlocked, std::vector<int32_t>{7});
    EXPECT_TRUE(r.areas.empty());
    EXPECT_EQ(r.stock, (std::map<std::string, int32_t>{{"Rubber", 1}}));
}

// A null value and an absent key behave alike: boss is null and areas is absent, and both keep
// their defaults. Numbers and flags go back to the constructor's value instead, so withInit reads
// 7 and not 5, and coin 0 and not 100.
TEST(SaveFillTest, MissingOrNullValuesKeepDefaultsExceptNumbers) {
    WorldRec r = Filled(R"({"boss": null, "title": null, "unlocked": null})");
    EXPECT_EQ(r.boss.id, 9);
    EXPECT_EQ(r.title, "default");
    EXPECT_EQ(r.unlocked, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(r.areas.size(), 3u);
    EXPECT_EQ(r.withInit, 7);
    EXPECT_EQ(r.coin, 0);
    EXPECT_FALSE(r.flag);
    EXPECT_EQ(r.big, 0);
}

TEST(SaveFillTest, StoredValuesWinAndNestedRecordsMerge) {
    WorldRec r = Filled(R"({"boss": {"level": 4}, "coin": 1e22, "flag": false, "title": "",
                           "withInit": 3, "pair": [{"id": 8}]})");
    EXPECT_EQ(r.boss.level, 4);
    // The outer default 9 is lost as soon as an object is stored for boss, even one without an id.
    EXPECT_EQ(r.boss.id, 0) << "the nested record starts from its own defaults";
    EXPECT_EQ(r.boss.name, "area");
    EXPECT_EQ(r.coin, 1e22);
    EXPECT_FALSE(r.flag);
    EXPECT_EQ(r.title, "");
    EXPECT_EQ(r.withInit, 3);
    EXPECT_EQ(r.pair[0].id, 8);
    // A fixed array may be stored shorter than it is: only pair[0] merges, and pair[1] keeps its
    // default level.
    EXPECT_EQ(r.pair[1].level, 1);
}

TEST(SaveFillTest, NullDataLeavesDefaultsAndFixedArraysCannotGrow) {
    WorldRec r;
    r.Fill(Kestrel::SaveJson());
    EXPECT_EQ(r.title, "default");
    // With null as the whole data no field is merged, so withInit keeps 5. An object without the
    // key would have given 7.
    EXPECT_EQ(r.withInit, 5);
    // The array has two slots, and a third stored element raises an error instead of being
    // dropped.
    EXPECT_THROW(Filled(R"({"pair": [{}, {}, {}]})"), Kestrel::SaveFormatError);
}

TEST(SaveFillTest, DerivedRecordsCarryTheBaseFields) {
    DerivedRec r;
    r.Fill(Kestrel::SaveJson::parse(R"({"level": 3})"));
    EXPECT_EQ(r.level, 3);
    EXPECT_EQ(r.name, "area");
    // The default 0.5 does not survive, because extra is an absent number and takes the
    // constructor's 0.
    EXPECT_EQ(r.extra, 0.0);
    // Comparing the text also fixes the order of the fields: those of the base come first, then
    // those of the derived record.
    EXPECT_EQ(r.ToJson().dump(), R"({"id":0,"level":3,"name":"area","extra":0.0})");
}

TEST(SaveFillTest, RecordWithoutDefaultsRaises) {
    NoDefaults r;
    try {
        // An empty object is enough to get to InitDefault, since no stored value is needed for the
        // defaults to be applied.
        r.Fill(Kestrel::SaveJson::object());
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "BaseSaveInfo.InitDefault Not impl!");
    }
}

TEST(SaveFillTest, ToJsonRoundTripsThroughFill) {
    WorldRec original;
    original.InitDefault();
    // A fourth area makes the copy append beyond its three defaults. It skips InitDefault, so its
    // level 0 must also survive against the default 1.
    original.areas.push_back(AreaRec{});
    original.areas.back().name = "ünïcode \"quoted\"";
    original.big = -(int64_t{1} << 50);
    // All 64 bits set gives 18446744073709551615, which a signed 64-bit integer cannot hold, so
    // the value has to stay unsigned through the text.
    original.reward = ~uint64_t{0};
    original.coin = 0.1;
    original.flag = false;
    WorldRec copy;
    copy.Fill(Kestrel::SaveJson::parse(original.ToJson().dump()));
    EXPECT_EQ(copy.ToJson(), original.ToJson());
}

struct IntegerCase {
    const char* json;
    bool accepted;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of IntegerCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const IntegerCase& c, std::ostream* os) {
    *os << c.json << (c.accepted ? " accepted" : " refused");
}

class SaveIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(SaveIntegerTest, FieldsAcceptEveryIntegerThatFits) {
    const IntegerCase& c = GetParam();
    if (c.accepted) {
        EXPECT_NO_THROW(Filled(c.json)) << c.json;
    } else {
        try {
            Filled(c.json);
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const Kestrel::SaveFormatError& error) {
            // Checks that the refusal names a field. An exception of another type would escape
            // this handler and fail the test.
            EXPECT_NE(std::string(error.what()).find("field '"), std::string::npos);
        }
    }
}

// The cases sit at the edges of each type. For the int64_t big, 9223372036854775808 is one past
// the maximum; for the int32_t withInit, 2147483648 is one too many while -2147483648 still fits.
// Fractions, texts and booleans do not count as integers, and 1 is no flag, but a double field
// takes 5.
INSTANTIATE_TEST_SUITE_P(Cases, SaveIntegerTest,
                         ::testing::Values(IntegerCase{R"({"big": 5})", true},
                                           IntegerCase{R"({"big": -5})", true},
                                           IntegerCase{R"({"big": 2147483647})", true},
                                           IntegerCase{R"({"big": 4294967295})", true},
                                           IntegerCase{R"({"big": 1099511627776})", true},
                                           IntegerCase{R"({"reward": 4294967295})", true},
                                           IntegerCase{R"({"reward": 18446744073709551615})", true},
                                           IntegerCase{R"({"reward": -1})", false},
                                           IntegerCase{R"({"big": 9223372036854775808})", false},
                                           IntegerCase{R"({"withInit": 2147483648})", false},
                                           IntegerCase{R"({"withInit": -2147483648})", true},
                                           IntegerCase{R"({"withInit": 1.5})", false},
                                           IntegerCase{R"({"withInit": "5"})", false},
                                           IntegerCase{R"({"coin": 5})", true},
                                           IntegerCase{R"({"flag": 1})", false},
                                           IntegerCase{R"({"areas": [{"level": true}]})", false},
                                           IntegerCase{R"({"areas": {"level": 1}})", false}));

TEST(SaveFillTest, ErrorsNameTheFieldPath) {
    try {
        Filled(R"({"areas": [{}, {"level": "high"}]})");
        FAIL();
    } catch (const Kestrel::SaveFormatError& error) {
        EXPECT_NE(std::string(error.what()).find("areas[1].level"), std::string::npos)
            << error.what();
    }
}

// JSON has no NaN or infinity: the encoder refuses them instead of writing null (read back as 0).
TEST(SaveFillTest, NonFiniteNumbersAreNeverEncoded) {
    for (const double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        WorldRec record;
        record.InitDefault();
        record.coin = bad;
        EXPECT_THROW(
            {
                try {
                    record.ToJson();
                } catch (const Kestrel::SaveFormatError& error) {
                    EXPECT_NE(std::string(error.what()).find("'coin'"), std::string::npos);
                    // Thrown again so that the enclosing EXPECT_THROW sees it; swallowed here, the
                    // exception would count as not thrown.
                    throw;
                }
            },
            Kestrel::SaveFormatError);
    }
}

// Bare NaN, Infinity and numbers past a double's range are marked for their field alone; the same
// words inside texts are text, and a key given twice in one object is refused.
TEST(SaveParseTest, NonFiniteTokensAreMarkedAndDoubledKeysRefused) {
    // The escaped quotes in "t" check that the scan does not take them for the end of the text. A
    // double ends near 1.8e308, so 1e400 and -2e999 are marked while 1e300 stays a number.
    const Kestrel::SaveJson json = Kestrel::SaveCodec::Parse(
        R"({"t": "NaN \"Infinity\" 1e400", "a": NaN, "b": -Infinity, "c": [1e400, -2e999, 1e300]})");
    EXPECT_EQ(json["t"], "NaN \"Infinity\" 1e400");
    const auto token = [](const Kestrel::SaveJson& value) {
        const std::string* found = Kestrel::SaveCodec::NonFiniteToken(value);
        return found ? *found : std::string("none");
    };
    EXPECT_EQ(token(json["a"]), "NaN");
    EXPECT_EQ(token(json["b"]), "-Infinity");
    EXPECT_EQ(token(json["c"][0]), "1e400");
    EXPECT_EQ(token(json["c"][1]), "-2e999");
    EXPECT_EQ(json["c"][2], 1e300);
    EXPECT_THROW(Kestrel::SaveCodec::Parse(R"({"a": {"x": 1, "x": 2}})"), Kestrel::SaveFormatError);
    // The same key at different depths or in sibling objects is no duplicate.
    EXPECT_NO_THROW(Kestrel::SaveCodec::Parse(R"({"x": {"x": 1}, "y": {"x": 2}})"));

    WorldRec record;
    Kestrel::FieldRepairs repairs;
    record.Fill(Kestrel::SaveCodec::Parse(R"({"coin": Infinity, "big": NaN, "withInit": 3})"),
                repairs);
    // A number that is not finite is set to the InitDefault value 100, unlike an absent number,
    // which would have become 0.
    EXPECT_EQ(record.coin, 100);
    EXPECT_EQ(record.big, 1);
    EXPECT_EQ(record.withInit, 3);
    ASSERT_EQ(repairs.size(), 2u);
    // The repair of big comes first although the text gives coin first, so the list does not
    // follow the order of the JSON text.
    EXPECT_EQ(Kestrel::FieldRepairs::Line("WorldRec", repairs.all()[0]),
              "record WorldRec, field 'big': NaN is not a finite number; set to 1");
}

}  // namespace
