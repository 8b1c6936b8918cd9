// The full type name of a record type, as the save store uses it for its key.
#pragma once

#include <string>
#include <string_view>

// Outside every namespace, so the compiler spells T in full ("Kestrel::SaveManager").
template <class T>
constexpr std::string_view KestrelPrettyTypeName() {
    std::string_view pretty = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    auto begin = pretty.find(marker) + marker.size();
    auto end = pretty.find_first_of(";]", begin);
    return pretty.substr(begin, end - begin);
}

namespace Kestrel {

// "PlayerInfo" for a global type, "Kestrel.SaveManager" for a namespaced one (scopes joined
// with '.').
template <class T>
std::string TypeName() {
    std::string_view raw = KestrelPrettyTypeName<T>();
    std::string name;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw.compare(i, 2, "::") == 0) {
            name += '.';
            ++i;
        } else {
            name += raw[i];
        }
    }
    return name;
}

}  // namespace Kestrel
