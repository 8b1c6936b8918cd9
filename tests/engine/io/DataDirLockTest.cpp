// The data-folder lock: one holder at a time, released on destruction, clear refusals.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/DataDirLock.h"
#include "tests/support/TempDir.h"

namespace {

// Tries to take the lock on a folder and returns the refusal text, or an empty string on success;
// the lock won here is dropped at once, so a successful try leaves the folder free.
std::string Refusal(const std::filesystem::path& dir) {
    try {
        engine::DataDirLock::Acquire(dir);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(DataDirLockTest, OneHolderAtATime) {
    TempDir temp("lock");
    // Not created beforehand, so Acquire has to cope with a folder that does not exist yet.
    const auto dir = temp / "save folder";
    auto first = engine::DataDirLock::Acquire(dir);
    // The refusal also applies to a second holder within the same process.
    EXPECT_NE(Refusal(dir).find("in use by another running copy"), std::string::npos);
    first.reset();
    EXPECT_NE(engine::DataDirLock::Acquire(dir), nullptr);
}

TEST(DataDirLockTest, AFileIsNoDataFolder) {
    TempDir temp("lock-file");
    std::ofstream(temp / "plain") << "x";
    const std::string why = Refusal(temp / "plain");
    EXPECT_NE(why.find("cannot use"), std::string::npos) << why;
    // The message has to name the path that was refused.
    EXPECT_NE(why.find("plain"), std::string::npos) << why;
}

}  // namespace
