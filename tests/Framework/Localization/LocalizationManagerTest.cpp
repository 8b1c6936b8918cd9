// Language tables: the line format, the choice of language with its English fallback, broken
// files, and the shipped tables (every language holds every English key).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "Framework/Asset/AssetManager.h"
#include "Framework/Localization/LocalizationManager.h"
#include "Framework/Localization/PluralRule.h"
#include "engine/io/Paths.h"
#include "tests/Framework/FrameworkFixture.h"

namespace {

using namespace Kestrel;

// Covers localization from the raw line format up to the finished text with its number. The first
// tests feed strings straight to the parser and the locale mapping. The fixture then writes small
// tables to a temporary folder and lets LocalizationManager choose among them, fall back to
// English or report a broken one. The last tests read the shipped tables from the source tree and
// check their keys, plural forms and a sample of sentences.
TEST(LanguageTable, MarkersGoTheSplitIsAtTheFirstEqualsAndNothingIsTrimmed) {
    const auto table = ParseLanguageTable(
        "Price=Cost = 5 coins #tb=s12\n\nSpaced = x \nCr=line\r\nMid=a #tb=s3b\n", "t.txt");
    // The space before a marker goes with it, and a later "=" stays in the text because only the
    // first one splits the line.
    EXPECT_EQ(table.at("Price"), "Cost = 5 coins");
    EXPECT_EQ(table.at("Spaced "), " x ");
    // Lines end at the newline alone, so a carriage return stays part of the text.
    EXPECT_EQ(table.at("Cr"), "line\r");
    // A marker ends after its digits: " #tb=s3" is cut out of "a #tb=s3b", and the b is joined to
    // the a.
    EXPECT_EQ(table.at("Mid"), "ab");
    // The blank second line is skipped and is not an error for lacking an "=".
    EXPECT_EQ(table.size(), 4u);
}

TEST(LanguageTable, ADuplicateKeyOrALineWithoutEqualsNamesFileAndLine) {
    try {
        ParseLanguageTable("A=1\nB=2\nA=3\n", "de.txt");
        // Reached only if the parser did not throw.
        FAIL();
    } catch (const std::runtime_error& e) {
        // Lines count from 1, and the one named is the repeat, not the first use of the key.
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
    // Without a region the script is unknown, so this stays a value of its own, which the fallback
    // chain resolves later.
    EXPECT_EQ(LanguageFromLocale("zh"), SystemLanguage::Chinese);
    EXPECT_EQ(LanguageFromLocale("pt_BR"), SystemLanguage::Portuguese);
    EXPECT_EQ(LanguageFromLocale("C"), SystemLanguage::English);
    // A locale without a matching language gives Unknown, whereas an unknown table code gives an
    // empty optional, as the last check shows.
    EXPECT_EQ(LanguageFromLocale("nl_NL"), SystemLanguage::Unknown);
    EXPECT_EQ(LanguageFromCode("zh-HK"), SystemLanguage::ChineseTraditional);
    EXPECT_FALSE(LanguageFromCode("xx"));
}

class LocalizationTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // Set after the base reset and before any test body builds a manager, so that tables are
        // looked up in the temporary folder.
        engine::Paths::SetAssetsDir(dir);
        std::filesystem::create_directories(dir / "Localization");
    }
    void TearDown() override {
        engine::Paths::Reset();
        // The device language is static, so an override left in place would decide the language of
        // later tests.
        LocalizationManager::SetDeviceLanguage(std::nullopt);
        std::filesystem::remove_all(dir);
        FrameworkFixture::TearDown();
    }
    void Write(const std::string& code, const std::string& text) {
        std::ofstream(dir / "Localization" / (code + ".txt"), std::ios::binary) << text;
    }
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("loc-" + std::to_string(::getpid()));
    AssetManager assets{nullptr};
};

TEST_F(LocalizationTest, TheDeviceLanguageOrElseEnglish) {
    Write("en", "Hi=Hello\n");
    Write("de", "Hi=Hallo\n");
    LocalizationManager m(&assets, 1);
    // Has to come before Init, which picks the table by this value.
    LocalizationManager::SetDeviceLanguage(SystemLanguage::German);
    m.Init();
    EXPECT_EQ(m.GetCurLanguage(), SystemLanguage::German);
    EXPECT_EQ(m.GetStr("Hi"), "Hallo");
    m.ChooseLanguage(SystemLanguage::Korean);  // no table: English
    EXPECT_EQ(m.GetCurLanguage(), SystemLanguage::English);
    EXPECT_EQ(m.GetStr("Hi"), "Hello");
    // A key that is not in the table comes back as it is, so a missing text shows up on screen as
    // its key.
    EXPECT_EQ(m.GetStr("Missing"), "Missing");
    EXPECT_EQ(m.GetStr(""), "");
    // The default chain: Chinese -> Traditional Chinese -> English.
    EXPECT_EQ(m.GetFinalLang(SystemLanguage::Chinese), SystemLanguage::English);
    Write("zh-HK", "Hi=你好\n");
    // The set of existing tables is read here and not on each query, so the file just written
    // counts only after this call. Chinese then stops at the Traditional table instead of going on
    // to English.
    m.InitDefault();
    EXPECT_EQ(m.GetFinalLang(SystemLanguage::Chinese), SystemLanguage::ChineseTraditional);
}

TEST_F(LocalizationTest, WithoutEnglishAMissingLanguageSetsNoTable) {
    Write("de", "Hi=Hallo\n");
    CaptureErrors();
    LocalizationManager m(&assets, 1);
    LocalizationManager::SetDeviceLanguage(SystemLanguage::English);
    m.Init();
    // The German table exists but does not stand in for English: the fallback ends there, and the
    // dictionary stays empty.
    EXPECT_TRUE(m.languageDic.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("English.txt No Exits!"), std::string::npos);
}

TEST_F(LocalizationTest, ABrokenTableShiftsNoOtherLanguage) {
    Write("en", "Hi=Hello\n");
    // The repeated key makes the whole table invalid, so German is left out of the list instead of
    // being kept with its first text.
    Write("de", "Hi=Hallo\nHi=again\n");
    Write("fr", "Hi=Salut\n");
    CaptureErrors();
    LocalizationManager m(&assets, 1);
    m.InitDefault();
    EXPECT_EQ(m.GetExistLanguage(),
              (std::vector<SystemLanguage>{SystemLanguage::English, SystemLanguage::French}));
    m.ChooseLanguage(SystemLanguage::French);
    // Guards the pairing of language and table: with one table dropped, French must still get its
    // own text and not a neighbour's.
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
    // Registered after Init, so only the explicit change below is counted.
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
        // A file that cannot be opened yields empty text here, not an error.
        text << in.rdbuf();
        return ParseLanguageTable(text.str(), code + ".txt");
    };
    // Counted texts carry the forms their language needs (".one", ".few") beside the plain key,
    // so the tables are compared by their plain keys.
    auto plainKeys = [](const std::map<std::string, std::string>& table) {
        std::set<std::string> keys;
        for (const auto& [key, value] : table) {
            if (!key.ends_with(".one") && !key.ends_with(".few")) keys.insert(key);
        }
        return keys;
    };
    const auto english = read("en");
    // Without this check an unreadable folder would give empty tables throughout, and the key
    // comparisons would pass on nothing.
    ASSERT_FALSE(english.empty());
    for (const std::string& code : LanguageCodes()) {
        SCOPED_TRACE(code);
        const auto table = read(code);
        EXPECT_EQ(plainKeys(table), plainKeys(english));
        for (const auto& [key, value] : table) EXPECT_FALSE(value.empty()) << key;
        // A form is only written where its language uses it, and always beside its plain key.
        const SystemLanguage language = *LanguageFromCode(code);
        for (const auto& [key, value] : table) {
            // For a key without a dot this is npos, but such a key is skipped on the next line
            // before dot is used.
            const auto dot = key.rfind('.');
            if (!key.ends_with(".one") && !key.ends_with(".few")) continue;
            EXPECT_TRUE(table.count(key.substr(0, dot))) << key << " without its plain key";
            bool used = false;
            // Going up to 199 covers more than one full round of rules that look at the last two
            // digits, such as the Russian one. The search stops at the first number that takes the
            // form.
            for (long long n = 0; n < 200 && !used; ++n) {
                // The suffix includes its dot, so a key ending in ".few" is compared as ".few".
                used = PluralSuffix(language, n) == key.substr(dot);
            }
            EXPECT_TRUE(used) << key << ": no number takes this form";
        }
    }
    // Checking English is enough, as the loop above holds the other tables to the same plain keys.
    for (const char* key : {"Tutorial1", "Tutorial2", "Tutorial3", "Loading", "PleaseWait"}) {
        EXPECT_TRUE(english.count(key)) << key;
    }
}

// The rule of each language family on the numbers where they differ.
TEST(PluralRule, EachLanguageTellsItsFormsApart) {
    struct Case {
        SystemLanguage language;
        long long count;
        const char* suffix;
    };
    // An empty suffix means the plain key is used. Russian goes by the last digits: 21 ends in 1
    // and takes ".one", 104 ends in 4 and takes ".few", but 11 and 12 are exceptions and take the
    // plain form. French and Portuguese count 0 as singular, English does not, and Japanese and
    // Chinese have no separate form even for 1.
    const Case cases[] = {
        {SystemLanguage::English, 1, ".one"},    {SystemLanguage::English, 0, ""},
        {SystemLanguage::English, 21, ""},       {SystemLanguage::German, 1, ".one"},
        {SystemLanguage::French, 0, ".one"},     {SystemLanguage::French, 2, ""},
        {SystemLanguage::Portuguese, 0, ".one"}, {SystemLanguage::Russian, 1, ".one"},
        {SystemLanguage::Russian, 21, ".one"},   {SystemLanguage::Russian, 11, ""},
        {SystemLanguage::Russian, 3, ".few"},    {SystemLanguage::Russian, 104, ".few"},
        {SystemLanguage::Russian, 12, ""},       {SystemLanguage::Russian, 5, ""},
        {SystemLanguage::Japanese, 1, ""},       {SystemLanguage::ChineseTraditional, 1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PluralSuffix(c.language, c.count), c.suffix)
            << LanguageName(c.language) << " " << c.count;
    }
}

// Counted task texts of the shipped tables read right for one and for more, in every language.
TEST(ShippedTables, CountedTextsAgreeWithTheirNumber) {
    struct Case {
        const char* code;
        const char* key;
        long long count;
        const char* text;
    };
    // The Russian rows walk through its three forms with 1, 3 and 5, and 21 shows the singular
    // coming back for a larger number. Languages without a singular form are tried with 1, where a
    // wrong rule would look for a key they do not have.
    const Case cases[] = {
        {"en", "TaskInfo3", 1, "Complete 1 order"},
        {"en", "TaskInfo3", 2, "Complete 2 orders"},
        {"en", "TaskInfo4", 1, "Have 1 worker in the plantation"},
        {"en", "TaskInfo5", 1, "Tap rubber trees 1 time"},
        {"de", "TaskInfo3", 1, "Schließe 1 Auftrag ab"},
        {"de", "TaskInfo3", 4, "Schließe 4 Aufträge ab"},
        {"es", "TaskInfo3", 1, "Completa 1 pedido"},
        {"es", "TaskInfo6", 1, "Repara árboles de caucho 1 vez"},
        {"fr", "TaskInfo3", 1, "Termine 1 commande"},
        {"fr", "TaskInfo4", 3, "Aie 3 ouvriers dans la plantation"},
        {"it", "TaskInfo3", 1, "Completa 1 ordine"},
        {"it", "TaskInfo5", 2, "Incidi alberi della gomma 2 volte"},
        {"pt", "TaskInfo3", 1, "Conclua 1 pedido"},
        {"ru", "TaskInfo3", 1, "Выполните 1 заказ"},
        {"ru", "TaskInfo3", 3, "Выполните 3 заказа"},
        {"ru", "TaskInfo3", 5, "Выполните 5 заказов"},
        {"ru", "TaskInfo3", 21, "Выполните 21 заказ"},
        {"ru", "TaskInfo5", 2, "Подсочите каучуковые деревья 2 раза"},
        {"ja", "TaskInfo3", 1, "注文を1件完了する"},
        {"ko", "TaskInfo3", 1, "주문 1건 완료하기"},
        {"zh", "TaskInfo3", 1, "完成1个订单"},
        {"zh-HK", "TaskInfo3", 1, "完成1張訂單"},
    };
    const std::filesystem::path folder = SOLEMILL_SOURCE_DIR "/assets/Localization";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.key + " " + std::to_string(c.count));
        std::ifstream in(folder / (std::string(c.code) + ".txt"), std::ios::binary);
        std::stringstream file;
        file << in.rdbuf();
        // The manager gets no asset manager, since nothing is loaded through it: the parsed table
        // and the language are set directly below.
        LocalizationManager m(nullptr, 1);
        m.languageDic = ParseLanguageTable(file.str(), c.code);
        // Must match the table, because the plural form is chosen by this language and not by the
        // texts.
        m.curUseLanguage = *LanguageFromCode(c.code);
        std::string text = m.GetCountStr(c.key, c.count);
        // GetCountStr picks the form but leaves the "*" in place for the caller to fill. For
        // Russian and 21 it returns the ".one" text, and the star then becomes 21. If a text had
        // no star, find would give npos and replace would throw, which fails the test.
        text.replace(text.find('*'), 1, std::to_string(c.count));
        EXPECT_EQ(text, c.text);
    }
}

}  // namespace
