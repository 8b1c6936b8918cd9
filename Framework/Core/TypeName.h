// Full type names of C++ types in the dotted form used in log lines and object names.
#pragma once

#include <string>
#include <typeinfo>

namespace Kestrel {

// "Kestrel.AssetManager" for Kestrel::AssetManager, "Mgr" for ::Mgr.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace Kestrel
