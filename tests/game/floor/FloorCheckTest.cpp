// The restart comparison: a floor that agrees with its record, and each kind of difference named.
#include <gtest/gtest.h>

#include "game/floor/FloorCheck.h"

namespace {

using nlohmann::json;

// The tests compare a saved world record with a summary of the floor rebuilt from it. World and
// Floor give a matching pair, and each parameterised case changes one value of the floor and
// expects exactly one difference. The last test damages the record instead and expects an error
// that names the place. Both builders return a new object on each call, so cases cannot affect
// each other.
json World() {
    return json::parse(R"({
      "RubberNum": 7, "RotaryBeltRubberNum": 5,
      "productionAreaInfos": [{"TreeInfos": [0, 1, 2, 2], "IsUnlock": true},
                              {"TreeInfos": [1, 1], "IsUnlock": false}],
      "warehouses": [{"ResourcesNum": {"WhiteBox": 3}}, {"ResourcesNum": {}},
                     {"ResourcesNum": {"ColorBox": 2, "WhiteBox": 1}}],
      "orderInfo": {"orderItem": {"OrderState": 2, "OrderNum": 10},
                    "shelf": {"ResourcesNum": {"ColorBox": 4}}}})");
}

// The counts follow from the record: trees 0, 1, 2, 2 of the unlocked plot give 1 intact, 1 tapped
// and 2 regrowing, and the locked plot is left out. The saved warehouse list has no IDs, so its
// entries pair with 8, 9 and 10 in numeric order, although "10" sorts first as text.
json Floor() {
    return json::parse(R"({
      "rubber_store": {"rubbers": 7}, "belt": {"rubbers": 5},
      "plantation": {"trees": {"intact": 1, "tapped": 1, "regrowing": 2}},
      "warehouses": {"10": {"ColorBox": 2, "WhiteBox": 1}, "8": {"WhiteBox": 3}, "9": {}},
      "order": {"state": 2, "loaded": 4, "parked": true}})");
}

// The value replaces what the pointer reaches in the floor, and named is only a prefix, so the
// rest of the message may vary.
struct Case {
    const char* name;
    const char* pointer;  // into the floor object
    json value;
    const char* named;  // the start of the one difference reported
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class FloorCheckTest : public ::testing::TestWithParam<Case> {};

TEST(FloorCheck, AFloorRebuiltAsSavedAgrees) {
    const auto d = FloorCheck::Compare(World(), Floor());
    EXPECT_TRUE(d.empty()) << (d.empty() ? "" : d.front());
}

TEST(FloorCheck, TheFloorAsBuiltIsComparedWhenTheSummaryCarriesIt) {
    // The live store count of 0 differs from the saved 7, so the comparison can only agree by
    // using the restored part.
    json live = json::parse(R"({"rubber_store": {"rubbers": 0}})");
    live["restored"] = Floor();
    EXPECT_TRUE(FloorCheck::Compare(World(), live).empty());
}

TEST_P(FloorCheckTest, EachDifferenceIsNamedWithBothCounts) {
    json floor = Floor();
    // The tapped case uses 3 on purpose: counting the locked plot's two trees would make the saved
    // number 3 as well and hide the difference.
    floor[json::json_pointer(GetParam().pointer)] = GetParam().value;
    const auto d = FloorCheck::Compare(World(), floor);
    ASSERT_EQ(d.size(), 1u);
    // rfind with position 0 matches only at the start of the text, so this is a prefix test.
    EXPECT_EQ(d[0].rfind(GetParam().named, 0), 0u) << d[0];
}

INSTANTIATE_TEST_SUITE_P(
    Differences, FloorCheckTest,
    ::testing::Values(
        Case{"Store", "/rubber_store/rubbers", 6, "rubber store: saved 7"},
        Case{"Belt", "/belt/rubbers", 4, "rotary belt: saved 5, after the restart 4"},
        Case{"TreesOfUnlockedPlotsOnly", "/plantation/trees/tapped", 3, "trees tapped: saved 1"},
        Case{"WarehouseInIdOrder", "/warehouses/10/ColorBox", 1, "warehouse 10 ColorBox: saved 2"},
        Case{"OrderLoad", "/order/loaded", 3, "order car load: saved 4"},
        Case{"OrderCarAway", "/order/parked", false, "order car: saved while"}),
    [](const auto& tc) { return std::string(tc.param.name); });

// A count of the wrong kind agreed with an empty floor (read as 0), or gave a bare library error;
// it now fails the comparison naming the field.
TEST(FloorCheck, ARecordOfTheWrongShapeIsAnErrorNamingTheField) {
    // In turn: a count given as text, a fractional count, a number in place of a plot, and an
    // object in place of the warehouse list.
    const std::pair<const char*, json> cases[] = {
        {"/warehouses/0/ResourcesNum/WhiteBox", "3"},
        {"/RubberNum", 7.5},
        {"/productionAreaInfos/0", 5},
        {"/warehouses", json::object()},
    };
    for (const auto& [at, value] : cases) {
        SCOPED_TRACE(at);
        json world = World();
        world[json::json_pointer(at)] = value;
        try {
            FloorCheck::Compare(world, Floor());
            // Unlike FAIL, this does not return from the test, so the remaining shapes are still
            // tried.
            ADD_FAILURE() << "compared";
        } catch (const std::runtime_error& error) {
            const std::string what = error.what();
            EXPECT_EQ(what.find("json.exception"), std::string::npos) << what;
            EXPECT_TRUE(what.find("field '") != std::string::npos ||
                        what.find("productionAreaInfos") != std::string::npos)
                << what;
        }
    }
}

}  // namespace
