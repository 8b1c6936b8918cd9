/*
 * Chooses the counted form of a text from the current language's plural suffix, falling back to
 * the plain key.
 */
#include "Framework/Localization/ILocalizationManager.h"

#include "Framework/Localization/PluralRule.h"

namespace Kestrel {

std::string ILocalizationManager::GetCountStr(const std::string& key, long long count) const {
    const std::string suffix = PluralSuffix(GetCurLanguage(), count);
    if (!suffix.empty() && HasKey(key + suffix)) return GetStr(key + suffix);
    return GetStr(key);
}

}  // namespace Kestrel
