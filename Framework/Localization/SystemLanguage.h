// The languages the game has tables for, as the device reports them, and the mapping from
// language codes ("de", "zh-HK") and POSIX locales ("de_DE.UTF-8") to them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Kestrel {

enum class SystemLanguage {
    English,
    German,
    Spanish,
    French,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    ChineseSimplified,
    ChineseTraditional,
    Chinese,  // reported without a script; has no table of its own
    Unknown,
};

// "English", "ChineseTraditional", ...
std::string LanguageName(SystemLanguage language);
// The language of a table file name ("en" ... "zh-HK"), or none.
std::optional<SystemLanguage> LanguageFromCode(const std::string& code);
// Every table file name, in the manager's order.
const std::vector<std::string>& LanguageCodes();
// The language of a POSIX locale value ("ja_JP.UTF-8", "zh_TW", "C"); Unknown when it names
// none of ours, English for "C" and "POSIX".
SystemLanguage LanguageFromLocale(const std::string& locale);
// The device language from the environment: the first set of LC_ALL, LC_MESSAGES, LANG.
SystemLanguage DeviceLanguageFromEnvironment();

}  // namespace Kestrel
