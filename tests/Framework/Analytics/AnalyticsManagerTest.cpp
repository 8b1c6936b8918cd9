// Analytics calls reach the back ends; the file back end writes only when its setting is on.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "Framework/Analytics/AnalyticsManager.h"
#include "Framework/Analytics/JsonLinesAnalytics.h"
#include "engine/core/DisplayMetrics.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "tests/support/TempDir.h"

namespace {

// Sends events through an AnalyticsManager and checks what arrives at its back ends. Recording
// stands in for a back end and keeps each event as text, with a bar between name and value, so a
// whole sequence can be compared at once. The file back end is checked by parsing what it wrote
// into a temporary data directory. Settings are read from that directory, so they have to be
// reloaded after the directory or the ini file changes.
struct Recording : BaseAnalytics {
    std::vector<std::string> seen;
    bool inited = true;
    void Event(const std::string& s1) override { seen.push_back(s1); }
    void Event(const std::string& s1, const std::string& s2) override {
        seen.push_back(s1 + "|" + s2);
    }
    bool IsInited() override { return inited; }
};
// Adds nothing to Recording; the type alone makes the difference. The Buy event sent with true
// reaches it as the single string zzBuy_Area3, where a plain Recording gets Buy and Area3 apart.
struct PrefixedRecording : Recording {};

// A malformed line makes parse throw and so fails the test. A file that cannot be opened gives an
// empty list.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class AnalyticsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetPersistentDataDir(data.path());
        // Comes after the directory is set, so the settings are those of the temporary directory
        // and not of an earlier test.
        engine::Settings::Reload();
    }
    void TearDown() override {
        engine::Paths::Reset();
        engine::Settings::Reload();
        engine::DisplayMetrics::Reset();
    }
    TempDir data{"analytics"};
};

}  // namespace

TEST_F(AnalyticsManagerTest, ForwardsToInitialisedBackEndsWithTheSignInDay) {
    AnalyticsManager manager;
    manager.SetPlayerFacts({[] { return 4; }, [] { return 5; }, [] { return 3; }});
    auto plain = std::make_unique<Recording>();
    auto prefixed = std::make_unique<PrefixedRecording>();
    auto asleep = std::make_unique<Recording>();
    asleep->inited = false;
    // The manager takes ownership below; these raw pointers stay usable because it lives to the
    // end of the test.
    Recording* p = plain.get();
    Recording* z = prefixed.get();
    Recording* s = asleep.get();
    manager.AddBackend(std::move(plain));
    manager.AddBackend(std::move(prefixed));
    manager.AddBackend(std::move(asleep));
    manager.Init();

    manager.Event("Open");
    manager.Event("Buy", "Area3", true);
    manager.AchievedLevel("7");
    manager.AddWatchTime();  // the fifth video today, three hours in
    EXPECT_EQ(p->seen, (std::vector<std::string>{"Open|Day_4", "Buy|Area3", "Level|7",
                                                 "Watch5ADToday|Day_4"}));
    EXPECT_EQ(z->seen, (std::vector<std::string>{"Open|Day_4", "zzBuy_Area3", "Level|7",
                                                 "Watch5ADToday|Day_4"}));
    // The level goes to every back end; events only to initialised ones.
    EXPECT_EQ(s->seen, std::vector<std::string>{"Level|7"});
}

TEST_F(AnalyticsManagerTest, TheFileGetsJsonLinesOnlyWhenTheSettingIsOn) {
    const auto file = data / JsonLinesAnalytics::kFileName;
    {
        AnalyticsManager off;
        off.Init();
        off.Event("Open");
        off.TutorialStart();
        EXPECT_TRUE(off.analyticses.empty());
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    // The unnamed stream closes at the end of this statement, so the text is on disk before Reload
    // reads it.
    std::ofstream(data / "settings.ini") << AnalyticsManager::kFileSetting << "=on\n";
    engine::Settings::Reload();
    AnalyticsManager on;
    on.SetPlayerFacts({[] { return 2; }, nullptr, nullptr});
    on.Init();
    on.Event("Open");
    on.TutorialStart();
    on.Purchased("1.5", "gem");
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "Open");
    EXPECT_EQ(lines[0]["value"], "Day_2");
    EXPECT_EQ(lines[1]["event"], "TutorialBegin");
    // An event sent without a value leaves the key out instead of writing an empty one.
    EXPECT_FALSE(lines[1].contains("value"));
    // The value puts the second argument first: 1.5 and gem become gem_1.5.
    EXPECT_EQ(lines[2]["value"], "gem_1.5");
    // Only the length is checked, since the time itself differs from run to run.
    EXPECT_EQ(lines[0]["time"].get<std::string>().size(), 20u);
}

TEST_F(AnalyticsManagerTest, APadHasADiagonalOfSixAndAHalfInchesOrMore) {
    struct Case {
        int w, h;
        float dpi;
        bool pad;
    };
    // The diagonals are about 5.7, 5.5, 9.7 and 6.5 inches. The last is sqrt(1560² + 2080²) = 2600
    // pixels at 400 dpi, exactly 6.5, which shows that the limit itself counts as a pad.
    for (const Case c : {Case{450, 800, 160, false}, Case{1080, 1920, 400, false},
                         Case{1536, 2048, 264, true}, Case{1560, 2080, 400, true}}) {
        engine::DisplayMetrics::SetCurrent({c.w, c.h, c.dpi});
        EXPECT_EQ(AnalyticsManager::IsPad(), c.pad) << c.w << "x" << c.h << "@" << c.dpi;
    }
}
