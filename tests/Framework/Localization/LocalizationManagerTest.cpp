// Language tables: the line format, the choice of language with its English fallback, broken
// files, and the shipped tables (every language holds every English key).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Framework/Asset/AssetManager.h"
#include "Framework/Localization/LocalizationManager.h"
#include "engine/io/Paths.h"
#include "tests/Framework/FrameworkFixture.h"

namespace {

using namespace Kestrel;

TEST(LanguageTable, MarkersGoTheSplitIsAtTheFirstEqualsAndNothingIsTrimmed) {
    const auto table = ParseLanguageTable(
        "Price=Cost = 5 coins #tb=s12\n\nSpaced = x \nCr=line\r\nMid=a #tb=s3b\n", "t.txt");
    EXPECT_EQ(table.at("Price"), "Cost = 5 coins");
    EXPECT_EQ(table.at("Spaced "), " x ");
    EXPECT_EQ(table.at("Cr"), "line\r");
    EXPECT_EQ(table.at("Mid"), "ab");
    EXPECT_EQ(table.size(), 4u);
}

TEST(LanguageTable, ADuplicateKeyOrALineWithoutEqualsNamesFileAndLine) {
    try {
        ParseLanguageTable("A=1\nB=2\nA=3\n", "de.txt");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "de.txt line 3: key \"A\" is given twice");
    }
    try {
        ParseLanguageTable("A=1\nno equals here\n", "fr.txt");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "fr.txt line 2: no \"=\" between key and text");
    }
}

TEST(SystemLanguage, LocalesMapToTheTables) {
    EXPECT_EQ(LanguageFromLocale("de_DE.UTF-8"), SystemLanguage::German);
    EXPECT_EQ(LanguageFromLocale("ja_JP"), SystemLanguage::Japanese);
    EXPECT_EQ(LanguageFromLocale("zh_TW.UTF-8"), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(LanguageFromLocale("zh_CN"), SystemLanguage::ChineseSimplified);
    EXPECT_EQ(LanguageFromLocale("zh"), SystemLanguage::Chinese);
    EXPECT_EQ(LanguageFromLocale("pt_BR"), SystemLanguage::Portuguese);
    EXPECT_EQ(LanguageFromLocale("C"), SystemLanguage::English);
    EXPECT_EQ(LanguageFromLocale("nl_NL"), SystemLanguage::Unknown);
    EXPECT_EQ(LanguageFromCode("zh-HK"), SystemLanguage::ChineseTraditional);
    EXPECT_FALSE(LanguageFromCode("xx"));
}

class LocalizationTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        engine::Paths::SetAssetsDir(dir);
        std::filesystem::create_directories(dir / "Localization");
    }
    void TearDown() override {
        engine::Paths::Reset();
        LocalizationManager::SetDeviceLanguage(std::nullopt);
        std::filesystem::remove_all(dir);
        FrameworkFixture::TearDown();
    }
    void Write(const std::string& code, const std::string& text) {
        std::ofstream(dir / "Localization" / (code + ".txt"), std::ios::binary) << text;
    }
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("loc-" + std::to_string(::getpid()));
    AssetManager assets{nullptr};
};

TEST_F(LocalizationTest, TheDeviceLanguageOrElseEnglish) {
    Write("en", "Hi=Hello\n");
    Write("de", "Hi=Hallo\n");
    LocalizationManager m(&assets, 1);
    LocalizationManager::SetDeviceLanguage(SystemLanguage::German);
    m.Init();
    EXPECT_EQ(m.GetCurLanguage(), SystemLanguage::German);
    EXPECT_EQ(m.GetStr("Hi"), "Hallo");
    m.ChooseLanguage(SystemLanguage::Korean);  // no table: English
    EXPECT_EQ(m.GetCurLanguage(), SystemLanguage::English);
    EXPECT_EQ(m.GetStr("Hi"), "Hello");
    EXPECT_EQ(m.GetStr("Missing"), "Missing");
    EXPECT_EQ(m.GetStr(""), "");
    // The default chain: Chinese -> Traditional Chinese -> English.
    EXPECT_EQ(m.GetFinalLang(SystemLanguage::Chinese), SystemLanguage::English);
    Write("zh-HK", "Hi=你好\n");
    m.InitDefault();
    EXPECT_EQ(m.GetFinalLang(SystemLanguage::Chinese), SystemLanguage::ChineseTraditional);
}

TEST_F(LocalizationTest, WithoutEnglishAMissingLanguageSetsNoTable) {
    Write("de", "Hi=Hallo\n");
    CaptureErrors();
    LocalizationManager m(&assets, 1);
    LocalizationManager::SetDeviceLanguage(SystemLanguage::English);
    m.Init();
    EXPECT_TRUE(m.languageDic.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("English.txt No Exits!"), std::string::npos);
}

TEST_F(LocalizationTest, ABrokenTableShiftsNoOtherLanguage) {
    Write("en", "Hi=Hello\n");
    Write("de", "Hi=Hallo\nHi=again\n");
    Write("fr", "Hi=Salut\n");
    CaptureErrors();
    LocalizationManager m(&assets, 1);
    m.InitDefault();
    EXPECT_EQ(m.GetExistLanguage(),
              (std::vector<SystemLanguage>{SystemLanguage::English, SystemLanguage::French}));
    m.ChooseLanguage(SystemLanguage::French);
    EXPECT_EQ(m.GetStr("Hi"), "Salut");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("de.txt line 2"), std::string::npos);
}

TEST_F(LocalizationTest, ChangeLanguageRaisesItsEventOnlyWhenATableWasSet) {
    Write("en", "Hi=Hello\n");
    Write("ja", "Hi=こんにちは\n");
    LocalizationManager m(&assets, 1);
    m.Init();
    int raised = 0;
    EvtDispatcher::AddListener(Events::ChangeLanguage, [&](const EvtArgs&) { ++raised; });
    m.ChangeLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(m.GetStr("Hi"), "こんにちは");
}

// The shipped tables: each parses, and holds exactly the keys of the English one.
TEST(ShippedTables, EveryLanguageHoldsEveryKey) {
    const std::filesystem::path folder = SOLEMILL_SOURCE_DIR "/assets/Localization";
    auto read = [&](const std::string& code) {
        std::ifstream in(folder / (code + ".txt"), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return ParseLanguageTable(text.str(), code + ".txt");
    };
    const auto english = read("en");
    ASSERT_FALSE(english.empty());
    for (const std::string& code : LanguageCodes()) {
        SCOPED_TRACE(code);
        const auto table = read(code);
        for (const auto& [key, value] : english) {
            EXPECT_TRUE(table.count(key)) << "missing " << key;
        }
        EXPECT_EQ(table.size(), english.size());
        for (const auto& [key, value] : table) EXPECT_FALSE(value.empty()) << key;
    }
    for (const char* key : {"Tutorial1", "Tutorial2", "Tutorial3", "Loading", "PleaseWait"}) {
        EXPECT_TRUE(english.count(key)) << key;
    }
}

}  // namespace
