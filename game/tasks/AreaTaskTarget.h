// The area an area task is about: CustomValue read as an area id.
#pragma once

#include <string>

#include "Framework/Protos/TaskData.pb.h"

class BaseAreaModel;

namespace AreaTaskTarget {
// The area id in `data.CustomValue`; throws std::invalid_argument naming the task otherwise.
int ParseAreaId(const TaskData& data);
// That area in the current world, or null when the world has none with this id.
BaseAreaModel* Find(int areaId);
// The area's name: the localisation table's "AreaName<id>" when it has one, else the static
// name; empty when the static data has no such area.
std::string Name(int areaId);
}  // namespace AreaTaskTarget
