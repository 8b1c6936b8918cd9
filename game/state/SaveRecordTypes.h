// The one list of record types the save store holds, with the check that a stored record loads.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Framework/Save/BaseSaveInfo.h"
#include "Framework/Save/FieldRepairs.h"

class SaveRecordTypes {
public:
    struct Type {
        // The store key (the record's full type name).
        std::string key;
        // Merges stored JSON over a fresh record the way the game loads it and returns the field
        // repairs the game would make (for a world, also those against the tables, when DicStatic
        // holds them); throws Kestrel::SaveFormatError when the record would be set aside.
        std::function<Kestrel::FieldRepairs(const Kestrel::SaveJson&)> repairsOnLoad;
    };

    // Every record type the game stores, in the order it loads them.
    static const std::vector<Type>& All();
    // The type stored under `key`, or null for a key no record type uses.
    static const Type* Find(const std::string& key);
};
