// Settings lookup order: environment, then <persistent data>/settings.ini, then the fallback.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "tests/support/TempDir.h"

namespace {

// Drives the static settings lookup through a private data folder and one environment variable.
// SetUp points the paths at the folder, clears the variable and reloads, so a test begins with
// neither source set. WriteIni then supplies the file, and the tests read back the value, its
// source or the logged errors. The settings outlive a test object, so TearDown clears the
// variable, resets the paths and reloads.
class SettingsTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetPersistentDataDir(m_dir);
        unsetenv(kKey);
        engine::Settings::Reload();
    }
    void TearDown() override {
        unsetenv(kKey);
        // Paths go back before the reload, which would otherwise still look in the test's folder.
        engine::Paths::Reset();
        engine::Settings::Reload();
    }
    void WriteIni(const std::string& text) {
        std::filesystem::create_directories(m_dir);
        // The temporary stream is flushed and closed by the end of this statement, so the reload
        // finds the whole text.
        std::ofstream(m_dir / "settings.ini") << text;
        engine::Settings::Reload();
    }

    static constexpr const char* kKey = "SOLEMILL_TEST_SETTING";
    // Must stay ahead of m_dir, whose initializer reads it: members are initialized in declaration
    // order.
    TempDir m_root{"settings"};
    // Not created: a lookup must work without the folder and leave none behind.
    std::filesystem::path m_dir = m_root / "data";
};

}  // namespace

TEST_F(SettingsTest, EnvironmentOverFileOverFallback) {
    EXPECT_EQ(engine::Settings::Get(kKey, "built-in"), "built-in");
    EXPECT_EQ(engine::Settings::SourceOf(kKey), "");

    // Comment lines, the blank line and the line without an equals sign are passed over, and the
    // spaces around key and value are trimmed.
    WriteIni(
        "# comment\n; other comment\n\nnot a setting\n  SOLEMILL_TEST_SETTING =  from file \n");
    EXPECT_EQ(engine::Settings::Get(kKey, "built-in"), "from file");
    EXPECT_EQ(engine::Settings::SourceOf(kKey), (m_dir / "settings.ini").string());

    setenv(kKey, "from env", 1);
    EXPECT_EQ(engine::Settings::Get(kKey, "built-in"), "from env");
    EXPECT_EQ(engine::Settings::SourceOf(kKey), std::string("environment variable ") + kKey);

    // An empty variable counts as unset.
    setenv(kKey, "", 1);
    EXPECT_EQ(engine::Settings::Get(kKey, "built-in"), "from file");
}

TEST_F(SettingsTest, ALookupCreatesNoDataFolder) {
    EXPECT_FALSE(engine::Settings::Find(kKey).has_value());
    EXPECT_FALSE(std::filesystem::exists(m_dir));
}

TEST_F(SettingsTest, ValueMayContainEqualsSigns) {
    WriteIni("SOLEMILL_TEST_SETTING=a=b=c\n");
    EXPECT_EQ(engine::Settings::Find(kKey), "a=b=c");
}

TEST_F(SettingsTest, ARepeatedKeyIsReportedByLineWithoutItsValue) {
    std::vector<std::string> errors;
    engine::Log::SetCapture([&](bool error, const std::string& line) {
        if (error) errors.push_back(line);
    });
    WriteIni("SOLEMILL_TEST_SETTING=first-secret\nSOLEMILL_TEST_SETTING=second-secret\n");
    EXPECT_EQ(engine::Settings::Find(kKey), "second-secret");
    // Cleared before the ASSERT below, which can leave the test early while the callback still
    // refers to the local errors.
    engine::Log::SetCapture({});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("settings.ini:2: SOLEMILL_TEST_SETTING is set again"),
              std::string::npos)
        << errors[0];
    EXPECT_EQ(errors[0].find("secret"), std::string::npos) << "values may be secrets";
}
