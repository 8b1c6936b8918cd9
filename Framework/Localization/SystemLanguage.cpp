/*
 * Turns language codes and POSIX locale strings into enum values, with one static code table
 * behind both the lookup by code and the list of codes. A locale is first cut and normalised, then
 * Chinese is settled by region, and other languages go through the code table by their language
 * part alone. The environment lookup feeds the first non-empty variable into that same path.
 */
#include "Framework/Localization/SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace Kestrel {

namespace {
// The order here is the order LanguageCodes returns. Chinese and Unknown have no entry, so no code
// leads to them.
const std::vector<std::pair<std::string, SystemLanguage>>& Codes() {
    static const std::vector<std::pair<std::string, SystemLanguage>> codes{
        {"en", SystemLanguage::English},
        {"de", SystemLanguage::German},
        {"es", SystemLanguage::Spanish},
        {"fr", SystemLanguage::French},
        {"it", SystemLanguage::Italian},
        {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},
        {"pt", SystemLanguage::Portuguese},
        {"ru", SystemLanguage::Russian},
        {"zh", SystemLanguage::ChineseSimplified},
        {"zh-HK", SystemLanguage::ChineseTraditional}};
    return codes;
}
}  // namespace

std::string LanguageName(SystemLanguage l) {
    switch (l) {
        case SystemLanguage::English:
            return "English";
        case SystemLanguage::German:
            return "German";
        case SystemLanguage::Spanish:
            return "Spanish";
        case SystemLanguage::French:
            return "French";
        case SystemLanguage::Italian:
            return "Italian";
        case SystemLanguage::Japanese:
            return "Japanese";
        case SystemLanguage::Korean:
            return "Korean";
        case SystemLanguage::Portuguese:
            return "Portuguese";
        case SystemLanguage::Russian:
            return "Russian";
        case SystemLanguage::ChineseSimplified:
            return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional:
            return "ChineseTraditional";
        case SystemLanguage::Chinese:
            return "Chinese";
        case SystemLanguage::Unknown:
            break;
    }
    return "Unknown";
}

std::optional<SystemLanguage> LanguageFromCode(const std::string& code) {
    // The match is exact and case-sensitive: "zh-HK" is found, "zh-hk" is not.
    for (const auto& [c, l] : Codes()) {
        if (c == code) return l;
    }
    return std::nullopt;
}

const std::vector<std::string>& LanguageCodes() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> out;
        for (const auto& [c, l] : Codes()) out.push_back(c);
        return out;
    }();
    return codes;
}

SystemLanguage LanguageFromLocale(const std::string& locale) {
    // Encoding and modifier go first: "de_DE.UTF-8" becomes "de_DE", then "de_de" after the two
    // steps below. Without "." or "@" the whole string is kept.
    std::string v = locale.substr(0, locale.find_first_of(".@"));
    std::transform(v.begin(), v.end(), v.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    std::replace(v.begin(), v.end(), '-', '_');
    if (v.empty()) return SystemLanguage::Unknown;
    // "C.UTF-8" ends up here too, since its encoding is already cut off.
    if (v == "c" || v == "posix") return SystemLanguage::English;
    const std::string lang = v.substr(0, v.find('_'));
    const std::string region = v.find('_') == std::string::npos ? "" : v.substr(v.find('_') + 1);
    if (lang == "zh") {
        if (region == "tw" || region == "hk" || region == "mo" || region == "hant") {
            return SystemLanguage::ChineseTraditional;
        }
        if (region.empty()) return SystemLanguage::Chinese;
        return SystemLanguage::ChineseSimplified;
    }
    // Only the lower-case language part is looked up, so "pt_br" is found as "pt".
    if (const auto l = LanguageFromCode(lang)) return *l;
    return SystemLanguage::Unknown;
}

SystemLanguage DeviceLanguageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset. The first non-empty one decides even when its locale
        // maps to Unknown; later ones are then not consulted.
        if (value && *value) return LanguageFromLocale(value);
    }
    return SystemLanguage::English;
}

}  // namespace Kestrel
