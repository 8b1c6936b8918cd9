/*
 * Holds the effect table, created on its first use.
 */
#include "Framework/UI/UIConfig.h"

namespace Kestrel {

std::map<std::type_index, UIConfigData>& UIConfig::m_uiConfigDict() {
    static std::map<std::type_index, UIConfigData> dict;
    return dict;
}

}  // namespace Kestrel
