/*
 * Keeps a shelf's counts under the goods' names, so the saved keys do not depend on the enum's
 * numbers.
 */
#include "game/economy/ShelfModel.h"

#include <string>

int ShelfModel::GetResourcesNum(ResourcesType type) const {
    // A lookup with find adds no zero entry to the saved record, which operator[] would do.
    auto it = Info.ResourcesNum.find(std::string(ResourcesTypeName(type)));
    return it == Info.ResourcesNum.end() ? 0 : it->second;
}

void ShelfModel::SetResourcesNum(ResourcesType type, int value) {
    Info.ResourcesNum[std::string(ResourcesTypeName(type))] = value;
}

int ShelfModel::GetAllResourcesNum() const {
    int total = 0;
    for (int i = 0; i < kResourcesTypeCount; ++i) {
        total += GetResourcesNum(static_cast<ResourcesType>(i));
    }
    return total;
}
