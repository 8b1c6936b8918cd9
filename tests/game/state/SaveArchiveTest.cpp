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

// A player record without a world the game has blocked every boot; it is now set aside like a
// damaged entry, the player continues in world 2, and the archive (savetool check) agrees.
TEST_F(SaveArchiveTest, PlayerRecordWithoutAPlayableWorldIsSetAside) {
    for (const std::string stored :
         {"{}", R"({"gem":5,"currentWorldID":0})", R"({"gem":5,"currentWorldID":3})"}) {
        SCOPED_TRACE(stored);
        store().Clear();
        store().Set("PlayerInfo", Enciphered(stored));
        EXPECT_THROW(SaveArchive::DecodeEntry("PlayerInfo", *store().Get("PlayerInfo")),
                     std::exception);
        const PlayerInfo loaded = SaveManager::Load<PlayerInfo>();
        EXPECT_EQ(loaded.currentWorldID, 2);
        int setAside = 0;
        for (const auto& key : store().Keys()) setAside += SaveArchive::IsSetAsideKey(key);
        EXPECT_EQ(setAside, 1);
    }
    store().Set("PlayerInfo", Enciphered(R"({"gem":5,"currentWorldID":1})"));
    EXPECT_NO_THROW(SaveArchive::DecodeEntry("PlayerInfo", *store().Get("PlayerInfo")));
    EXPECT_EQ(SaveManager::Load<PlayerInfo>().currentWorldID, 1);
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
