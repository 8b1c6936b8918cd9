// Which form of a counted text a language uses for a whole number: "Complete 1 order" but
// "Complete 5 orders"; Russian tells 1 (21, 31 ...), 2 to 4 (22 ...) and 5 to 20 apart.
//
// A table gives a counted text under its key in the form used for most numbers, and the other
// forms under the key with a suffix: ".one" (English 1; French and Portuguese 0 and 1; Russian
// 1, 21, 101 ...) and ".few" (Russian 2-4, 22-24 ...). Japanese, Korean and Chinese need none.
#pragma once

#include <string>

#include "Framework/Localization/SystemLanguage.h"

namespace Kestrel {

// The key suffix of the form `language` uses for `count` (".one", ".few"), or "" for the form
// under the plain key.
std::string PluralSuffix(SystemLanguage language, long long count);

}  // namespace Kestrel
