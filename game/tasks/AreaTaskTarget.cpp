/*
 * Turns a task row's text into an area id and looks up that area's model or display name. Only the
 * parsing throws; a name lookup for an unknown id gives an empty string.
 */
#include "game/tasks/AreaTaskTarget.h"

#include <charconv>
#include <stdexcept>

#include "Framework/Core/Mgr.h"
#include "Framework/Localization/LocalizationManager.h"
#include "game/data/DicStatic.h"
#include "game/economy/WorldModel.h"
#include "game/state/DataStatic.h"

namespace AreaTaskTarget {

int ParseAreaId(const TaskData& data) {
    const std::string& text = data.customvalue();
    int id = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text has to be the number: "12a" stops at the "a", short of the end, and is
    // refused, as are a leading space and a value too large for int.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) {
        throw std::invalid_argument("TaskData row " + std::to_string(data.id()) + " (world " +
                                    std::to_string(data.worldid()) + "): CustomValue '" + text +
                                    "' is not an area id");
    }
    return id;
}

BaseAreaModel* Find(int areaId) {
    return DataStatic::CurrentWorld().GetAreaModel(areaId);
}

std::string Name(int areaId) {
    const AreaData* row = DicStatic::GetAreaData(areaId);
    // Tested before the localisation table, so an id without a row gives an empty name even if the
    // table has a key for it.
    if (!row) return std::string();
    const std::string key = "AreaName" + std::to_string(areaId);
    if (Mgr::localizationMgr && Mgr::localizationMgr->HasKey(key))
        return Mgr::localizationMgr->GetStr(key);
    return row->name();
}

}  // namespace AreaTaskTarget
