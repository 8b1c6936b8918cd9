// Tests of the SQLite preference store: round trips, persistence, WAL mode and open errors.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fstream>

#include "engine/io/PreferenceStore.h"

namespace {

// Runs the preference store against real SQLite files in a scratch directory that is made before a
// test and deleted after it. The directory name joins the process id and the test name, so test
// processes running side by side do not share a database. The tests write through one store object
// and read back through the same one, through a second one on the same file, or through a plain
// SQLite connection. The last test checks the error text when opening fails.
class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("prefstore-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so a leftover directory of that name is cleared;
        // remove_all accepts a missing path.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
};

TEST_F(PreferenceStoreTest, KeepsValuesAcrossReopen) {
    const auto file = dir_ / "prefs.sqlite";
    {
        // The inner scope closes this store before the second one opens, so the later reads must
        // come from the file.
        engine::PreferenceStore store(file);
        store.Set("b", "first");
        store.Set("a", "x");
        store.Set("b", "second");
        store.Set("empty", "");
        store.Delete("a");
        store.Delete("never-there");
    }
    engine::PreferenceStore store(file);
    EXPECT_EQ(store.Get("b"), "second");
    EXPECT_FALSE(store.Has("a"));
    EXPECT_EQ(store.Get("a"), std::nullopt);
    EXPECT_TRUE(store.Has("empty"));
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
    EXPECT_EQ(store.GetString("a", "fallback"), "fallback");
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"b", "empty"}));
}

TEST_F(PreferenceStoreTest, KeysAreExactBytes) {
    engine::PreferenceStore store(dir_ / "prefs.sqlite");
    // The length 4 keeps the NUL inside the key; from the bare literal the string would end after
    // "k".
    const std::string binaryish("k\0ey", 4);
    store.Set("Key", "upper");
    store.Set("key", "lower");
    store.Set(binaryish, "with nul");
    EXPECT_EQ(store.Get("Key"), "upper");
    EXPECT_EQ(store.Get("key"), "lower");
    EXPECT_EQ(store.Get(binaryish), "with nul");
    EXPECT_EQ(store.Keys().size(), 3u);
}

TEST_F(PreferenceStoreTest, UsesWriteAheadLog) {
    const auto file = dir_ / "prefs.sqlite";
    engine::PreferenceStore store(file);
    store.Set("k", "v");
    // WAL mode is recorded in the database file, so a separate connection sees it too.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

TEST_F(PreferenceStoreTest, ClearAndReplaceAll) {
    engine::PreferenceStore store(dir_ / "prefs.sqlite");
    store.Set("old", "1");
    store.ReplaceAll({{"x", "1"}, {"y", "2"}});
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"x", "y"}));
    store.Clear();
    EXPECT_TRUE(store.Keys().empty());
}

TEST_F(PreferenceStoreTest, UnopenableFilesAreNamedInTheError) {
    const auto garbage = dir_ / "garbage.sqlite";
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before a store opens the file.
    std::ofstream(garbage) << std::string(4096, 'x');
    for (const auto& file : {dir_ / "missing-folder" / "prefs.sqlite", garbage}) {
        try {
            engine::PreferenceStore store(file);
            // Not FAIL, which would return and leave the second file untried.
            ADD_FAILURE() << "opened " << file;
        } catch (const engine::PreferenceStoreError& error) {
            EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
