// Tests of the goods count of a store and its saved form.
#include <gtest/gtest.h>

#include "game/economy/ShelfModel.h"

namespace {

// Checks that a shelf assigns and sums goods over its record, and that a stored key it does not
// know survives without being counted.
TEST(ShelfModelTest, CountsAreAssignedAndCleaned) {
    ShelfInfo info;
    info.InitDefault();
    ShelfModel shelf(info, 1);
    EXPECT_EQ(shelf.GetAllResourcesNum(), 0);
    EXPECT_EQ(info.ToJson().dump(), R"({"ResourcesNum":{}})");
    shelf.SetResourcesNum(ResourcesType::WhiteBox, 2);
    // A second call replaces the count: 2 becomes 5, not 7, so with one Sole the total is 6.
    shelf.SetResourcesNum(ResourcesType::WhiteBox, 5);
    shelf.SetResourcesNum(ResourcesType::Sole, 1);
    EXPECT_EQ(shelf.GetResourcesNum(ResourcesType::WhiteBox), 5);
    EXPECT_EQ(shelf.GetAllResourcesNum(), 6);
    shelf.Clean();
    EXPECT_EQ(shelf.GetResourcesNum(ResourcesType::WhiteBox), 0);
    EXPECT_EQ(shelf.GetAllResourcesNum(), 0);
}

TEST(ShelfModelTest, UnknownStoredKeyIsKeptButNeverCounted) {
    ShelfInfo info;
    info.Fill(Kestrel::SaveJson::parse(R"({"ResourcesNum":{"WhiteBox":3,"Boots":7}})"));
    ShelfModel shelf(info, 2);
    EXPECT_EQ(shelf.GetAllResourcesNum(), 3);
    EXPECT_EQ(info.ResourcesNum.at("Boots"), 7);
    // Writing the record back keeps the unknown entry, so loading and saving does not erase it.
    EXPECT_EQ(info.ToJson()["ResourcesNum"]["Boots"], 7);
}

}  // namespace
