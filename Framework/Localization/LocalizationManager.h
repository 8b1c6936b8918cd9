// The language-table manager of the registry: loads one key=text table per supported language
// from the packaged resources, picks the device's language (falling back to English) and answers
// lookups by key.
//
// Table file: UTF-8 lines of key "=" text, split at the first "="; empty lines and comment lines
// (starting with "#") are skipped and a designer's marker (optional white space, "#tb=s" and
// digits) is removed wherever it stands.
// A line without "=" or a key given twice fails that file with an error naming it and the line;
// its language is then not listed, so the others keep their tables.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Core/IMgr.h"
#include "Framework/Localization/ILocalizationManager.h"
#include "Framework/Localization/SystemLanguage.h"

namespace Kestrel {

class AssetManager;

// One parsed table; throws std::runtime_error naming `source` and the line of a broken entry.
std::map<std::string, std::string> ParseLanguageTable(const std::string& text,
                                                      const std::string& source);

class LocalizationManager : public IMgr, public ILocalizationManager {
public:
    // `assetMgr` reads the tables and decides readiness; not owned. `uiType` is kept only.
    LocalizationManager(AssetManager* assetMgr, int uiType);

    // InitDefault, then ChooseLanguage(the device language).
    void Init() override;
    bool IsInited() override;
    bool CanSkip() override { return false; }
    void Dispose() override {}

    void InitDefault();
    void InitDic(SystemLanguage language);
    void ChooseLanguage(SystemLanguage language);
    // As ChooseLanguage, then raises ChangeLanguage once a table was set.
    void ChangeLanguage(SystemLanguage language) override;
    // The text of `key`; the key itself when the table lacks it (so a missing text shows).
    std::string GetStr(const std::string& key) const override;
    // True when the table in use has `key`.
    bool HasKey(const std::string& key) const override { return languageDic.count(key) != 0; }
    const std::vector<SystemLanguage>& GetExistLanguage() const override { return existLanguage; }
    SystemLanguage GetCurLanguage() const override { return curUseLanguage; }
    // The font the tables ask for: none, texts keep their own.
    const void* GetFont() const { return nullptr; }
    std::string GetFileByLang(SystemLanguage language) const;
    // Follows the default chain (Chinese -> ChineseTraditional -> English) to a language with a
    // table; English when none has one.
    SystemLanguage GetFinalLang(SystemLanguage language) const;

    // The language Init chooses: set by --lang, else read from the environment at Init.
    static void SetDeviceLanguage(std::optional<SystemLanguage> language);
    static SystemLanguage DeviceLanguage();

    AssetManager* assetMgr = nullptr;
    int uiType = 1;
    std::vector<std::pair<SystemLanguage, std::string>> languageFileDic;
    std::map<SystemLanguage, SystemLanguage> defaultLanguages;
    SystemLanguage finalDefaultLange = SystemLanguage::English;
    std::vector<SystemLanguage> existLanguage;
    std::vector<std::map<std::string, std::string>> allLanguageDic;
    std::map<std::string, std::string> languageDic;
    SystemLanguage curUseLanguage = SystemLanguage::English;

private:
    // Position of `language` in existLanguage, or none.
    std::optional<std::size_t> Find(SystemLanguage language) const;
};

}  // namespace Kestrel
