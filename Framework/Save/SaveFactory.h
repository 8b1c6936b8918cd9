// Maps the three file-backed record types to their files in the persistent-data folder.
#pragma once

#include <filesystem>
#include <string>

#include "Framework/Save/SaveTypeName.h"

namespace Kestrel {

class SaveFactory {
public:
    virtual ~SaveFactory() = default;

    // <data folder>/playerinfo.sav, setting.sav or playerrecord.sav for PlayerInfo, SettingInfo
    // and PlayerRecordInfo; throws std::invalid_argument "No path for this type:<name>" otherwise.
    std::filesystem::path GetPath(const std::string& typeName) const;
    template <class T>
    std::filesystem::path GetPath() const {
        return GetPath(TypeName<T>());
    }
};

}  // namespace Kestrel
