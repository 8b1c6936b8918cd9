// The one list of record types the save store holds, with the check that a stored record loads.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Framework/Save/BaseSaveInfo.h"

class SaveRecordTypes {
public:
    struct Type {
        // The store key (the record's full type name).
        std::string key;
        // Merges stored JSON over a fresh record the way the game loads it; throws
        // Kestrel::SaveFormatError when the record would not load.
        std::function<void(const Kestrel::SaveJson&)> checkLoads;
    };

    // Every record type the game stores, in the order it loads them.
    static const std::vector<Type>& All();
    // The type stored under `key`, or null for a key no record type uses.
    static const Type* Find(const std::string& key);
};
