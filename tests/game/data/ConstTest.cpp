// The configured secrets: defaults of the documented form, overrides, and errors without values.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <type_traits>

#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "game/data/Const.h"
#include "tests/support/TempDir.h"

namespace {

// Isolates the secret lookups from the machine that runs the tests. SetUp points the persistent
// data folder at a temporary directory, unsets the environment variables named by the settings and
// reloads, so a test starts from the defaults. Tests that need another value call setenv and then
// the accessor, with no reload in between, so the accessor has to see the variable at call time.
// TearDown undoes all of this, because environment, paths and settings are process-wide.
class ConstSecrets : public testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetPersistentDataDir(m_dir.path());
        // A string_view need not end in a NUL, so each key is copied into a std::string to get the
        // C string unsetenv needs.
        for (auto key : kKeys) unsetenv(std::string(key).c_str());
        engine::Settings::Reload();
    }
    void TearDown() override {
        for (auto key : kKeys) unsetenv(std::string(key).c_str());
        engine::Paths::Reset();
        engine::Settings::Reload();
    }
    static constexpr std::string_view kKeys[] = {
        Const::APP_SECRET_SETTING, Const::ADJUST_APP_TOKEN_SETTING, Const::MAX_APP_TOKEN_SETTING};
    TempDir m_dir{"const"};
};

// The cast to unsigned char is needed because the ctype functions are undefined for negative
// values other than EOF. An empty text passes, so callers check the size as well.
bool All(const std::string& text, int (*pred)(int), const std::string& extra = "") {
    return std::all_of(text.begin(), text.end(), [&](char c) {
        return pred(static_cast<unsigned char>(c)) || extra.find(c) != std::string::npos;
    });
}

// The UI manager is built from these, so they carry its own kinds rather than bare numbers.
static_assert(std::is_same_v<decltype(Const::UITYPE), const Kestrel::eUIType>);
static_assert(Const::UITYPE == Kestrel::eUIType::CanvasUI);
static_assert(Const::UIMATCH == Kestrel::eUIMatchType::Dock);

}  // namespace

TEST_F(ConstSecrets, DefaultsHaveTheDocumentedForm) {
    const std::string secret = Const::APP_SECRET();
    EXPECT_EQ(secret.size(), 32u);
    EXPECT_TRUE(All(secret, ::islower));
    const std::string adjust = Const::adjustAppToken();
    EXPECT_EQ(adjust.size(), 12u);
    EXPECT_TRUE(std::all_of(adjust.begin(), adjust.end(),
                            [](char c) { return std::islower(c) || std::isdigit(c); }));
    const std::string max = Const::MAXAppToken();
    EXPECT_EQ(max.size(), 86u);
    EXPECT_TRUE(All(max, ::isalnum, "-"));
}

TEST_F(ConstSecrets, ConfiguredSecretIsUsed) {
    // The alphabet plus "abcdef" gives 26 + 6 = 32 lowercase letters, which meets the required
    // form.
    setenv(std::string(Const::APP_SECRET_SETTING).c_str(), "abcdefghijklmnopqrstuvwxyzabcdef", 1);
    EXPECT_EQ(Const::APP_SECRET(), "abcdefghijklmnopqrstuvwxyzabcdef");
}

TEST_F(ConstSecrets, MalformedSecretThrowsWithoutShowingIt) {
    // Breaks the form twice: 18 characters instead of 32, with capitals and hyphens among them.
    const std::string bad = "Short-Secret-Value";
    setenv(std::string(Const::APP_SECRET_SETTING).c_str(), bad.c_str(), 1);
    try {
        Const::APP_SECRET();
        FAIL() << "accepted a malformed secret";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("SOLEMILL_APP_SECRET"), std::string::npos) << message;
        EXPECT_NE(message.find("32 lowercase ASCII letters"), std::string::npos) << message;
        // The error has to name the setting and the expected form, yet must not carry the value,
        // since error texts tend to end up in logs.
        EXPECT_EQ(message.find(bad), std::string::npos) << message;
    }
}
