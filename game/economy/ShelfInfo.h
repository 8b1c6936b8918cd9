// Saved stock of one shelf, warehouse or order car: count per goods name ("WhiteBox": 3).
#pragma once

#include <map>
#include <string>

#include "Framework/Save/SaveCodec.h"

class ShelfInfo : public BaseSaveInfo {
public:
    std::map<std::string, int> ResourcesNum;

    SAVE_FIELDS(ResourcesNum)

    void InitDefault() override { ResourcesNum = {}; }
};
