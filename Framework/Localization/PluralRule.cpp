/*
 * Picks the plural form by testing the size of the number, one rule per group of languages; a
 * language without a case gets the plain key.
 */
#include "Framework/Localization/PluralRule.h"

namespace Kestrel {

std::string PluralSuffix(SystemLanguage language, long long count) {
    // Dropping the sign keeps `n <= 1` right: -5 would otherwise read as singular in French.
    const long long n = count < 0 ? -count : count;
    switch (language) {
        case SystemLanguage::English:
        case SystemLanguage::German:
        case SystemLanguage::Spanish:
        case SystemLanguage::Italian:
            return n == 1 ? ".one" : "";
        case SystemLanguage::French:
        case SystemLanguage::Portuguese:
            return n <= 1 ? ".one" : "";
        case SystemLanguage::Russian: {
            const long long last = n % 10, lastTwo = n % 100;
            if (last == 1 && lastTwo != 11) return ".one";
            // 22 ends in 2 and gives ".few", while 12 is held back by its last two digits and
            // falls to "".
            if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return ".few";
            return "";
        }
        default:
            return "";
    }
}

}  // namespace Kestrel
