// The text of a localisation key for texts that code fills (the key itself while no table is
// loaded, as the manager does for a key it lacks), with "{0}" replaced where a value is given.
#pragma once

#include <string>

#include "Framework/Core/Mgr.h"
#include "Framework/Localization/LocalizationManager.h"

inline std::string LocalText(const std::string& key) {
    return Mgr::localizationMgr ? Mgr::localizationMgr->GetStr(key) : key;
}

inline std::string LocalText(const std::string& key, const std::string& value) {
    std::string text = LocalText(key);
    for (std::size_t p = text.find("{0}"); p != std::string::npos;
         p = text.find("{0}", p + value.size())) {
        text.replace(p, 3, value);
    }
    return text;
}
