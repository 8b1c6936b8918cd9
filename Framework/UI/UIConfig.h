// Per-panel-type open and close effects. The game registers none, so panels open and close at
// once; a registered type plays its effects for UIManager::ANIM_SEC.
#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "Framework/UI/eUIEffect.h"

namespace Kestrel {

struct UIConfigData {
    UIConfigData(std::vector<eUIEffect> in, std::vector<eUIEffect> out, int mask,
                 std::type_index type)
        : m_inEffects(std::move(in)), m_outEffects(std::move(out)), m_mask(mask), m_type(type) {}
    std::vector<eUIEffect> m_inEffects;
    std::vector<eUIEffect> m_outEffects;
    int m_mask = 0;  // kept only
    std::type_index m_type;
};

class UIConfig {
public:
    static std::map<std::type_index, UIConfigData>& m_uiConfigDict();

    template <class T>
    static const UIConfigData* GetUIConfig() {
        const auto it = m_uiConfigDict().find(std::type_index(typeid(T)));
        return it == m_uiConfigDict().end() ? nullptr : &it->second;
    }
    static const UIConfigData* GetUIConfig(std::type_index type) {
        const auto it = m_uiConfigDict().find(type);
        return it == m_uiConfigDict().end() ? nullptr : &it->second;
    }
};

}  // namespace Kestrel
