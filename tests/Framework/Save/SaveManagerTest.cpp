// Tests of the save store: first-run creation, round trips, damaged entries and record keys.
#include "Framework/Save/GameSaveManager.h"
#include "Framework/Save/SaveCipher.h"
#include "Framework/Save/SaveCodec.h"
#include "Framework/Save/SaveManager.h"
#include "tests/Framework/Save/SaveStoreFixture.h"

// Runs SaveManager against the temporary store of SaveStoreFixture and looks at both the loaded
// records and the raw entries. A record is stored under its type name, as ciphered JSON in Base64,
// so the tests can plant bad text under "ProgressInfo" and see what Load makes of it. Load writes
// the defaults when the entry is absent, and when it is damaged it first copies the old text to a
// backup key. Further tests cover GameSaveManager, the keyed list in RecordInfo and the file names
// of SaveFactory.
class ProgressInfo : public BaseSaveInfo {
public:
    int32_t level = 0;
    std::vector<int32_t> marks;
    std::string label;
    void InitDefault() override {
        level = 1;
        marks = {1, 2};
        label = "start";
    }
    SAVE_FIELDS(level, marks, label)
};

namespace {

using SaveManagerTest = SaveStoreFixture;
using Kestrel::SaveManager;

TEST_F(SaveManagerTest, FirstLoadStoresTheDefaults) {
    EXPECT_FALSE(SaveManager::IsExist<ProgressInfo>());
    ProgressInfo loaded = SaveManager::Load<ProgressInfo>();
    EXPECT_TRUE(store().Has("ProgressInfo"));
    ProgressInfo defaults;
    defaults.InitDefault();
    EXPECT_EQ(loaded.ToJson(), defaults.ToJson());
    // Reads the entry itself, which shows that Load stored the defaults and did not only return
    // them.
    EXPECT_EQ(PreferenceStoreHelper::GetJson("ProgressInfo"), defaults.ToJson());
}

TEST_F(SaveManagerTest, SavedRecordsLoadBackAsIndependentCopies) {
    ProgressInfo record;
    record.InitDefault();
    record.level = 12;
    // The empty list and the empty label differ from the defaults {1, 2} and "start", so a load
    // that fell back to the defaults would show.
    record.marks = {};
    record.label = "";
    SaveManager::Save(record);
    // Replaces the shared store, so the loads below do not rest on the instance that did the
    // saving.
    engine::PreferenceStore::ResetShared();
    ProgressInfo first = SaveManager::Load<ProgressInfo>();
    ProgressInfo second = SaveManager::Load<ProgressInfo>();
    EXPECT_EQ(first.ToJson(), record.ToJson());
    first.level = 99;
    EXPECT_EQ(second.level, 12);
}

TEST_F(SaveManagerTest, StoredEntryIsBase64OfTheCipheredJson) {
    ProgressInfo record;
    record.InitDefault();
    SaveManager::Save(record);
    const std::string text = *store().Get("ProgressInfo");
    EXPECT_EQ(Kestrel::SaveCipher::Decrypt(text, kTestSecret), record.ToJson().dump());
    // A brace is not in the Base64 alphabet, so finding one would mean that plain JSON was stored.
    EXPECT_EQ(text.find('{'), std::string::npos);
}

// The autosave stores the same records every two seconds: what this store last wrote with the
// same content is not written again; a change, or any other write of the key, is.
TEST_F(SaveManagerTest, AnUnchangedRecordIsNotWrittenAgain) {
    ProgressInfo record;
    record.InitDefault();
    SaveManager::Save(record);
    // A second store on the same file changes the row without the shared store's knowledge, so the
    // shared store still holds the record as already written. The foreign text surviving the next
    // Save is the proof that the write was skipped.
    engine::PreferenceStore other(store().file());
    other.Set("ProgressInfo", "written elsewhere");
    SaveManager::Save(record);
    EXPECT_EQ(store().GetString("ProgressInfo"), "written elsewhere") << "unchanged: skipped";
    record.marks.push_back(3);
    SaveManager::Save(record);
    EXPECT_EQ(PreferenceStoreHelper::GetJson("ProgressInfo"), record.ToJson());

    // This time the write goes through the shared store, so the same unchanged record has to be
    // written again.
    store().Set("ProgressInfo", "tampered");
    SaveManager::Save(record);
    EXPECT_EQ(PreferenceStoreHelper::GetJson("ProgressInfo"), record.ToJson())
        << "a write of the key through the store forgets the content it had";
}

TEST_F(SaveManagerTest, EmptyKeyIsRefused) {
    ProgressInfo record;
    record.InitDefault();
    try {
        // SaveUnder takes the key from the caller, so an empty one can reach it; Save derives the
        // key from the type.
        SaveManager::SaveUnder("", record);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "No save path Found!");
    }
}

// One damaged entry: make builds the stored text when the test runs, and cause is a piece of the
// error line that is expected in the log. As make is a plain function pointer, its lambdas cannot
// capture anything.
struct DamagedEntry {
    const char* name;
    std::string (*make)();
    const char* cause;
};

class SaveManagerDamageTest : public SaveStoreFixture,
                              public ::testing::WithParamInterface<DamagedEntry> {};

// Loading a damaged entry must not throw or lose data: the defaults come back, one backup holds
// the old text unchanged, and one error names both the key and the cause.
TEST_P(SaveManagerDamageTest, DamagedEntryIsKeptAndDefaultsLoad) {
    const std::string bad = GetParam().make();
    store().Set("ProgressInfo", bad);
    ProgressInfo loaded = SaveManager::Load<ProgressInfo>();
    EXPECT_EQ(loaded.level, 1);
    EXPECT_EQ(loaded.label, "start");

    std::vector<std::string> backups;
    for (const auto& key : store().Keys()) {
        // rfind with position 0 can match only at the start, so this tests for the prefix.
        if (key.rfind("ProgressInfo.corrupt.", 0) == 0) backups.push_back(key);
    }
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(store().Get(backups[0]), bad);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("ProgressInfo"), std::string::npos) << errors_[0];
    EXPECT_NE(errors_[0].find(GetParam().cause), std::string::npos) << errors_[0];

    // The defaults now stand in the entry, so the next load is clean and keeps the backup.
    errors_.clear();
    EXPECT_EQ(SaveManager::Load<ProgressInfo>().level, 1);
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(store().Get(backups[0]), bad);
}

// The entries fail at successive stages of a load: Base64, deciphering, parsing, then the shape of
// the record. The last lambda turns name into the test's name, so names must be unique and hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Entries, SaveManagerDamageTest,
    ::testing::Values(DamagedEntry{"NotBase64", [] { return std::string("not*base64!"); },
                                   "not valid Base64"},
                      DamagedEntry{"Empty", [] { return std::string(); }, "does not decipher"},
                      DamagedEntry{"WrongKey",
                                   [] {
                                       // The JSON inside is valid and only the key differs, so the
                                       // failure has to come from deciphering.
                                       return Kestrel::SaveCipher::Encrypt(
                                           R"({"level":3})", "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ");
                                   },
                                   "does not decipher"},
                      DamagedEntry{"NotJson",
                                   [] {
                                       // Cut off after the colon but ciphered with the right key,
                                       // so deciphering succeeds and the parser is what fails.
                                       return Kestrel::SaveCipher::Encrypt(
                                           "{\"level\":", SaveStoreFixture::kTestSecret);
                                   },
                                   "does not parse"},
                      // A field of the wrong kind is repaired alone (RecordRepairTest); only a
                      // record that is no object, or names a key twice, is set aside.
                      DamagedEntry{"NotAnObject",
                                   [] {
                                       return Kestrel::SaveCipher::Encrypt(
                                           R"([{"level":3}])", SaveStoreFixture::kTestSecret);
                                   },
                                   "expected an object"},
                      DamagedEntry{"DoubledKey",
                                   [] {
                                       return Kestrel::SaveCipher::Encrypt(
                                           R"({"level":3,"level":4})",
                                           SaveStoreFixture::kTestSecret);
                                   },
                                   "'level' appears twice"}),
    [](const auto& test) { return std::string(test.param.name); });

// The second load must find a free backup key even if the clock has not moved on, or "bad-2" would
// overwrite "bad-1".
TEST_F(SaveManagerTest, TwoDamagedLoadsInOneSecondKeepBothBackups) {
    store().Set("ProgressInfo", "bad-1");
    SaveManager::Load<ProgressInfo>();
    store().Set("ProgressInfo", "bad-2");
    SaveManager::Load<ProgressInfo>();
    std::vector<std::string> kept;
    for (const auto& key : store().Keys()) {
        if (key.rfind("ProgressInfo.corrupt.", 0) == 0) kept.push_back(*store().Get(key));
    }
    // Sorted so that the comparison does not depend on the order in which Keys lists the backups.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"bad-1", "bad-2"}));
}

TEST_F(SaveManagerTest, GameSaveManagerPreparesItsRecords) {
    // The list of first-run records is static and outlives a test, so it is cleared before use and
    // again after Init.
    SaveManager::ClearFirstRunRecords();
    SaveManager::AddFirstRunRecord<ProgressInfo>();
    // Registering the same type twice must do no harm.
    SaveManager::AddFirstRunRecord<ProgressInfo>();
    GameSaveManager manager(nullptr, std::make_unique<Kestrel::SaveFactory>());
    manager.Init();
    SaveManager::ClearFirstRunRecords();
    // RecordInfo was not registered above, so Init creates it by itself.
    EXPECT_TRUE(store().Has("RecordInfo"));
    EXPECT_TRUE(store().Has("ProgressInfo"));
    EXPECT_TRUE(manager.IsInited());
    EXPECT_FALSE(manager.CanSkip());

    EXPECT_FALSE(manager.HasRecord(eRecord::None));
    manager.SetRecord(eRecord::None, "v");
    // A fresh Load sees the value, so SetRecord saves at once, under the enumerator's name as
    // text.
    EXPECT_EQ(SaveManager::Load<RecordInfo>().GetKey("None"), "v");
    manager.DeleteKey(eRecord::None);
    EXPECT_FALSE(manager.HasRecord(eRecord::None));
    EXPECT_EQ(SaveManager::Load<RecordInfo>().GetKey("None"), "v") << "DeleteKey does not save";
}

TEST(RecordInfoTest, KeysStayUniqueInInsertionOrder) {
    RecordInfo info;
    info.InitDefault();
    info.SetKey("b", "1");
    info.SetKey("a", "2");
    // Setting an existing key replaces its value in place: "b" stays at index 0 and now holds "3".
    // Keys are case-sensitive, so "B" becomes a third entry.
    info.SetKey("b", "3");
    info.SetKey("B", "4");
    ASSERT_EQ(info.datas.size(), 3u);
    EXPECT_EQ(info.datas[0].m_key, "b");
    EXPECT_EQ(info.datas[0].m_value, "3");
    EXPECT_EQ(info.GetKey("B"), "4");
    EXPECT_EQ(info.GetKey("missing"), "");
    info.DeleteKey("b");
    EXPECT_FALSE(info.HasKey("b"));
    // Removing "b" closes the gap, and "a" moves from index 1 to 0.
    EXPECT_EQ(info.datas[0].m_key, "a");
}

TEST(SaveKeyTest, KeysAreFullTypeNames) {
    EXPECT_EQ(SaveManager::GetPath<RecordInfo>(), "RecordInfo");
    EXPECT_EQ(SaveManager::GetPath<ProgressInfo>(), "ProgressInfo");
    // The C++ scope separator turns into a dot in the key. Changing how names are formed would
    // orphan the entries already stored.
    EXPECT_EQ(Kestrel::TypeName<Kestrel::SaveManager>(), "Kestrel.SaveManager");
}

TEST_F(SaveManagerTest, SaveFactoryKnowsThreeFiles) {
    Kestrel::SaveFactory factory;
    EXPECT_EQ(factory.GetPath("SettingInfo"), dataDir_ / "setting.sav");
    EXPECT_EQ(factory.GetPath("PlayerInfo").filename(), "playerinfo.sav");
    EXPECT_EQ(factory.GetPath("PlayerRecordInfo").filename(), "playerrecord.sav");
    try {
        // A type without a file raises an error that names the type, instead of getting a made-up
        // path.
        factory.GetPath<ProgressInfo>();
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "No path for this type:ProgressInfo");
    }
}

}  // namespace
