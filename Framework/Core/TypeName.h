// Full type names of run-time types in the dotted form used in log lines ("Kestrel.AssetManager").
#pragma once

#include <string>
#include <typeinfo>

namespace Kestrel {

// The dynamic type's full name with scopes joined by '.'; for a static type use TypeName<T>()
// of Framework/Save/SaveTypeName.h, which gives the same text.
std::string RuntimeTypeName(const std::type_info& type);

}  // namespace Kestrel
