// What the game asks of the language tables: texts by key, and the language in use. Panels and
// text widgets hold this interface (through Mgr::localizationMgr), so a test can hand them a
// table of its own.
#pragma once

#include <string>
#include <vector>

#include "Framework/Localization/SystemLanguage.h"

namespace Kestrel {

class ILocalizationManager {
public:
    virtual ~ILocalizationManager() = default;

    // The text of `key` in the table in use; the key itself when the table lacks it.
    virtual std::string GetStr(const std::string& key) const = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    // The text of `key` in the form the language in use gives `count` (see PluralRule.h): the
    // key with the form's suffix when the table has it, else the plain key's text.
    std::string GetCountStr(const std::string& key, long long count) const;
    // Switches to `language`'s table (or the fallback chain's) and raises ChangeLanguage.
    virtual void ChangeLanguage(SystemLanguage language) = 0;
    virtual SystemLanguage GetCurLanguage() const = 0;
    virtual const std::vector<SystemLanguage>& GetExistLanguage() const = 0;
};

}  // namespace Kestrel
