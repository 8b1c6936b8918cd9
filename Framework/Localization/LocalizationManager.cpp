// The language-table manager of the registry.
#include "Framework/Localization/LocalizationManager.h"

#include <regex>
#include <stdexcept>

#include "Framework/Asset/AssetManager.h"
#include "Framework/Events/EvtDispatcher.h"
#include "engine/core/Log.h"

namespace Kestrel {

namespace {
// Empty means that no override is set and DeviceLanguage asks the environment. Being a
// function-local static, it is built on first use, whichever caller comes first.
std::optional<SystemLanguage>& DeviceOverride() {
    static std::optional<SystemLanguage> language;
    return language;
}
}  // namespace

std::map<std::string, std::string> ParseLanguageTable(const std::string& text,
                                                      const std::string& source) {
    // Matches a marker with the whitespace before it, so "ok=Yes #tb=s3" is read as "ok=Yes".
    // Static, so the pattern is compiled once.
    static const std::regex marker("\\s*#tb=s[0-9]+");
    std::map<std::string, std::string> table;
    std::size_t start = 0;
    int lineNumber = 0;
    // The test includes equality: a text ending in a newline gives one last empty line at start ==
    // text.size(), which the break below ends.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        ++lineNumber;
        start = end + 1;
        // A UTF-8 byte order mark would otherwise become part of the first key, and lookups of
        // that key would miss.
        if (lineNumber == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        // Blank lines are skipped but still counted, so error messages give the true line number.
        // The test comes before the marker is removed, so a line holding only a marker is not
        // blank and fails the check below.
        if (line.empty()) {
            if (end == text.size()) break;
            continue;
        }
        // Removed before the split, since the marker has an "=" of its own that would hide a
        // missing separator.
        line = std::regex_replace(line, marker, "");
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) {
            throw std::runtime_error(source + " line " + std::to_string(lineNumber) +
                                     ": no \"=\" between key and text");
        }
        std::string key = line.substr(0, eq);
        // Only the first "=" splits, so "a=b=c" gives key "a" and text "b=c". emplace keeps an
        // existing entry and reports false, which exposes a repeated key.
        if (!table.emplace(key, line.substr(eq + 1)).second) {
            throw std::runtime_error(source + " line " + std::to_string(lineNumber) + ": key \"" +
                                     key + "\" is given twice");
        }
        if (end == text.size()) break;
    }
    return table;
}

LocalizationManager::LocalizationManager(AssetManager* assetMgr, int uiType)
    : assetMgr(assetMgr), uiType(uiType) {
    for (const std::string& code : LanguageCodes()) {
        // Every code from LanguageCodes() must be one LanguageFromCode knows, as its result is
        // dereferenced directly.
        languageFileDic.emplace_back(*LanguageFromCode(code), code);
    }
}

void LocalizationManager::SetDeviceLanguage(std::optional<SystemLanguage> language) {
    // Does not switch the language in use; Init reads the value when it picks the first language.
    DeviceOverride() = language;
}

SystemLanguage LocalizationManager::DeviceLanguage() {
    return DeviceOverride() ? *DeviceOverride() : DeviceLanguageFromEnvironment();
}

void LocalizationManager::Init() {
    // The tables must be loaded first, because ChooseLanguage looks only among loaded ones.
    InitDefault();
    ChooseLanguage(DeviceLanguage());
}

bool LocalizationManager::IsInited() {
    return assetMgr && assetMgr->IsInited();
}

void LocalizationManager::InitDefault() {
    defaultLanguages[SystemLanguage::Chinese] = SystemLanguage::ChineseTraditional;
    defaultLanguages[SystemLanguage::ChineseTraditional] = SystemLanguage::English;
    finalDefaultLange = SystemLanguage::English;
    // Both lists start empty, so a repeated Init does not list a language twice.
    existLanguage.clear();
    allLanguageDic.clear();
    for (const auto& [language, file] : languageFileDic) {
        if (assetMgr && assetMgr->IsExsit<TextAsset>(eAssetType::Localization, file)) {
            InitDic(language);
        }
    }
}

void LocalizationManager::InitDic(SystemLanguage language) {
    const std::string file = GetFileByLang(language);
    auto asset =
        assetMgr ? assetMgr->LoadFromResource<TextAsset>(eAssetType::Localization, file) : nullptr;
    if (!asset) {
        engine::Log::Error("Localization/" + file + ".txt cannot be read");
        return;
    }
    try {
        auto table = ParseLanguageTable(asset->text, asset->file.string());
        // Listed only once its table is whole, so a broken file shifts no other language.
        existLanguage.push_back(language);
        allLanguageDic.push_back(std::move(table));
    } catch (const std::exception& e) {
        // A bad table is logged and its language left out; loading goes on with the others.
        engine::Log::Error(e.what());
    }
}

// The index is valid in allLanguageDic as well, since InitDic appends to both lists together.
std::optional<std::size_t> LocalizationManager::Find(SystemLanguage language) const {
    for (std::size_t i = 0; i < existLanguage.size(); ++i) {
        if (existLanguage[i] == language) return i;
    }
    return std::nullopt;
}

// Picks the starting language without raising ChangeLanguage. With neither the wanted language nor
// English loaded, the table and language in use stay as they were.
void LocalizationManager::ChooseLanguage(SystemLanguage language) {
    if (const auto p = Find(language)) {
        languageDic = allLanguageDic[*p];
        curUseLanguage = language;
        return;
    }
    if (const auto p = Find(SystemLanguage::English)) {
        languageDic = allLanguageDic[*p];
        curUseLanguage = SystemLanguage::English;
        return;
    }
    engine::Log::Error(LanguageName(language) + ".txt No Exits!");
}

void LocalizationManager::ChangeLanguage(SystemLanguage language) {
    if (const auto p = Find(language)) {
        languageDic = allLanguageDic[*p];
        curUseLanguage = language;
    } else if (const auto e = Find(finalDefaultLange)) {
        languageDic = allLanguageDic[*e];
        curUseLanguage = finalDefaultLange;
    } else {
        engine::Log::Error("Deault " + LanguageName(finalDefaultLange) +
                           ".txt No Exists And To Change " + LanguageName(language) +
                           ".txt No Exits!");
        // Nothing has changed, so the event is not raised.
        return;
    }
    // Raised after both members are set, because dispatch is synchronous and listeners may read
    // the new texts at once. It is raised even when the language was already in use.
    EvtDispatcher::Trigger(Events::ChangeLanguage);
}

std::string LocalizationManager::GetStr(const std::string& key) const {
    const auto it = languageDic.find(key);
    return it == languageDic.end() ? key : it->second;
}

std::string LocalizationManager::GetFileByLang(SystemLanguage language) const {
    for (const auto& [l, file] : languageFileDic) {
        if (l == language) return file;
    }
    return "";
}

SystemLanguage LocalizationManager::GetFinalLang(SystemLanguage language) const {
    SystemLanguage l = language;
    // With only English loaded, Chinese leads to ChineseTraditional and then to English, which is
    // returned. The limit of 8 rounds ends the walk even if the fallbacks form a circle.
    for (int guard = 0; guard < 8; ++guard) {
        if (Find(l)) return l;
        const auto it = defaultLanguages.find(l);
        if (it == defaultLanguages.end()) break;
        l = it->second;
    }
    // Returned without checking that its table is loaded.
    return finalDefaultLange;
}

}  // namespace Kestrel
