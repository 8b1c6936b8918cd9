/*
 * Resolves a record's type name, by exact match, to a fixed file name under the persistent-data
 * folder, and refuses an unknown name before that folder is looked up.
 */
#include "Framework/Save/SaveFactory.h"

#include <stdexcept>

#include "engine/io/Paths.h"

namespace Kestrel {

std::filesystem::path SaveFactory::GetPath(const std::string& typeName) const {
    const char* file = nullptr;
    if (typeName == "PlayerInfo") file = "playerinfo.sav";
    if (typeName == "SettingInfo") file = "setting.sav";
    if (typeName == "PlayerRecordInfo") file = "playerrecord.sav";
    if (!file) throw std::invalid_argument("No path for this type:" + typeName);
    return engine::Paths::PersistentDataDir() / file;
}

}  // namespace Kestrel
