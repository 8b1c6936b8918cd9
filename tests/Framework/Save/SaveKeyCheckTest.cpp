// A store made with another save secret is refused before anything is read or written.
#include "Framework/Save/SaveCipher.h"
#include "Framework/Save/SaveKeyCheck.h"
#include "tests/Framework/Save/SaveStoreFixture.h"

namespace {

using Kestrel::SaveKeyCheck;
using Kestrel::SaveKeyMismatch;

constexpr const char* kOtherSecret = "zyxwvutsrqponmlkjihgfedcbazyxwvu";

class SaveKeyCheckTest : public SaveStoreFixture {
protected:
    void Verify(const char* secret, bool mayWrite = true) {
        SaveKeyCheck::Verify(store(), secret, "SOLEMILL_APP_SECRET", mayWrite);
    }
    std::vector<std::pair<std::string, std::string>> Everything() {
        std::vector<std::pair<std::string, std::string>> all;
        for (const auto& key : store().Keys()) all.emplace_back(key, store().GetString(key));
        return all;
    }
    void StoreRecord(const std::string& key, const char* secret) {
        store().Set(key, Kestrel::SaveCipher::Encrypt("{}", secret));
    }
};

TEST_F(SaveKeyCheckTest, ANewStoreGetsTheCheckValueAndAnotherSecretIsRefusedUntouched) {
    Verify(kTestSecret, false);
    EXPECT_FALSE(store().Has(SaveKeyCheck::kStoreKey)) << "a read-only check writes nothing";
    Verify(kTestSecret);
    EXPECT_EQ(store().GetString(SaveKeyCheck::kStoreKey), SaveKeyCheck::ValueFor(kTestSecret));
    EXPECT_NE(SaveKeyCheck::ValueFor(kTestSecret), SaveKeyCheck::ValueFor(kOtherSecret));
    EXPECT_EQ(store().GetString(SaveKeyCheck::kStoreKey).find(kTestSecret), std::string::npos);
    StoreRecord("PlayerInfo", kTestSecret);

    const auto before = Everything();
    try {
        Verify(kOtherSecret);
        ADD_FAILURE() << "another secret was accepted";
    } catch (const SaveKeyMismatch& error) {
        EXPECT_NE(std::string(error.what()).find("SOLEMILL_APP_SECRET"), std::string::npos);
        EXPECT_EQ(std::string(error.what()).find(kOtherSecret), std::string::npos);
    }
    EXPECT_EQ(Everything(), before);
    EXPECT_NO_THROW(Verify(kTestSecret));
}

// Stores from before the check value: one record that does not decipher is damage, several are
// a wrong secret.
TEST_F(SaveKeyCheckTest, SeveralRecordsThatDoNotDecipherAreAWrongSecret) {
    StoreRecord("PlayerInfo", kTestSecret);
    StoreRecord("WorldInfo2", kOtherSecret);
    StoreRecord("WorldInfo1.corrupt.1", kOtherSecret);
    EXPECT_NO_THROW(Verify(kTestSecret));
    EXPECT_TRUE(store().Has(SaveKeyCheck::kStoreKey));

    store().Delete(SaveKeyCheck::kStoreKey);
    StoreRecord("ShopInfo", kOtherSecret);
    const auto before = Everything();
    EXPECT_THROW(Verify(kTestSecret), SaveKeyMismatch);
    EXPECT_EQ(Everything(), before);
}

// The check value decides only when the records cannot: a damaged check row beside records that
// read with the secret is written again, and records that do not decipher beside a matching check
// value are damage, not another secret.
TEST_F(SaveKeyCheckTest, TheCheckRowAndTheRecordsVouchForEachOther) {
    for (const char* key : {"PlayerInfo", "WorldInfo2", "ShopInfo"}) StoreRecord(key, kTestSecret);
    for (const char* damaged : {"", "0000", "not hex at all"}) {
        SCOPED_TRACE(damaged);
        store().Set(SaveKeyCheck::kStoreKey, damaged);
        errors_.clear();
        EXPECT_NO_THROW(Verify(kTestSecret, false)) << "a read-only look accepts it";
        EXPECT_EQ(store().GetString(SaveKeyCheck::kStoreKey), damaged);
        EXPECT_NO_THROW(Verify(kTestSecret));
        EXPECT_EQ(store().GetString(SaveKeyCheck::kStoreKey), SaveKeyCheck::ValueFor(kTestSecret));
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_NE(errors_[0].find("was damaged while 3 records read"), std::string::npos)
            << errors_[0];
    }
    // Another secret's store keeps its refusal, whatever its check row holds.
    store().Set(SaveKeyCheck::kStoreKey, "0000");
    const auto before = Everything();
    EXPECT_THROW(Verify(kOtherSecret), SaveKeyMismatch);
    EXPECT_EQ(Everything(), before);

    Verify(kTestSecret);
    StoreRecord("TutorialInfo", kOtherSecret);
    StoreRecord("SettingInfo", kOtherSecret);
    EXPECT_NO_THROW(Verify(kTestSecret)) << "two damaged records beside a matching check value";
}

}  // namespace
