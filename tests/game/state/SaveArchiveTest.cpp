// The save archive and the record registry: what the game and the save tool accept as loadable.
#include "Framework/Save/SaveCipher.h"
#include "Framework/Save/SaveManager.h"
#include "game/state/PlayerInfo.h"
#include "game/state/SaveArchive.h"
#include "game/state/SaveRecordTypes.h"
#include "tests/Framework/Save/SaveStoreFixture.h"

namespace {

using SaveArchiveTest = SaveStoreFixture;
using Kestrel::SaveManager;

std::string Enciphered(const std::string& json) {
    return Kestrel::SaveCipher::Encrypt(json, SaveStoreFixture::kTestSecret);
}

TEST_F(SaveArchiveTest, EveryStoredRecordTypeIsRegisteredOnce) {
    std::vector<std::string> keys;
    for (const auto& type : SaveRecordTypes::All()) keys.push_back(type.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"PlayerInfo", "SettingInfo", "TutorialInfo",
                                              "PlayerRecordInfo", "RecordInfo", "ShopInfo",
                                              "WorldInfo1", "WorldInfo2"}));
    EXPECT_EQ(SaveRecordTypes::Find("Unknown"), nullptr);
}

// A player record without a world the game has blocked every boot, then cost the whole record
// (its gems too); the world alone is now repaired, and the archive (savetool check) reports the
// same repair.
TEST_F(SaveArchiveTest, PlayerRecordWithoutAPlayableWorldIsRepairedToWorldTwo) {
    for (const std::string stored :
         {"{}", R"({"gem":5,"currentWorldID":0})", R"({"gem":5,"currentWorldID":3})"}) {
        SCOPED_TRACE(stored);
        store().Clear();
        store().Set("PlayerInfo", Enciphered(stored));
        const auto decoded = SaveArchive::Decode("PlayerInfo", *store().Get("PlayerInfo"));
        ASSERT_EQ(decoded.repairs.size(), 1u);
        EXPECT_EQ(decoded.repairs.all()[0].field, "currentWorldID");
        const PlayerInfo loaded = SaveManager::Load<PlayerInfo>();
        EXPECT_EQ(loaded.currentWorldID, 2);
        EXPECT_EQ(loaded.gem, stored == "{}" ? 0 : 5);
        for (const auto& key : store().Keys()) EXPECT_FALSE(SaveArchive::IsSetAsideKey(key));
    }
    store().Set("PlayerInfo", Enciphered(R"({"gem":5,"currentWorldID":1})"));
    EXPECT_TRUE(SaveArchive::Decode("PlayerInfo", *store().Get("PlayerInfo")).repairs.empty());
    EXPECT_EQ(SaveManager::Load<PlayerInfo>().currentWorldID, 1);
}

// An export whose only key is empty replaced the save with nothing; a key given twice in a
// record or in the export kept the last without a word.
TEST_F(SaveArchiveTest, ImportsWithoutARecordOrWithDoubledKeysAreRefused) {
    EXPECT_THROW(SaveArchive::ParseImport(SaveArchive::Export({{"", Enciphered("{}")}})),
                 std::runtime_error);
    EXPECT_THROW(SaveArchive::ParseImport(SaveArchive::Export(
                     {{"PlayerInfo", Enciphered("{}")}, {"", Enciphered("{}")}})),
                 std::runtime_error);
    const std::string doubled = Enciphered(R"({"gem":5,"gem":6,"currentWorldID":2})");
    EXPECT_THROW(SaveArchive::ParseImport(SaveArchive::Export({{"PlayerInfo", doubled}})),
                 std::runtime_error);
    store().Set("PlayerInfo", doubled);
    EXPECT_EQ(SaveManager::Load<PlayerInfo>().gem, 20) << "set aside, the defaults loaded";
    int setAside = 0;
    for (const auto& key : store().Keys()) setAside += SaveArchive::IsSetAsideKey(key);
    EXPECT_EQ(setAside, 1);
}

TEST_F(SaveArchiveTest, ExportAndImportRoundTripAndRefuseDamage) {
    const SaveArchive::Entries entries = {{"PlayerInfo", Enciphered(R"({"currentWorldID":1})")},
                                          {"ShopInfo", Enciphered(R"({"hasNoAds":true})")}};
    const std::string text = SaveArchive::Export(entries);
    EXPECT_EQ(SaveArchive::ParseImport(text + "\n"), entries);
    std::string altered = text;
    altered[altered.size() - 3] ^= 1;
    EXPECT_THROW(SaveArchive::ParseImport(altered), std::runtime_error);
    EXPECT_THROW(SaveArchive::ParseImport("hello"), std::runtime_error);
    const std::string wrongKey = SaveArchive::Export(
        {{"PlayerInfo", Kestrel::SaveCipher::Encrypt("{}", "0123456789abcdef0123456789abcdef")}});
    EXPECT_THROW(SaveArchive::ParseImport(wrongKey), std::runtime_error);
}

}  // namespace
