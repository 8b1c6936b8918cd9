// Consistency checks of the tuning tables that the game relies on (ids, references, array sizes).
#pragma once

#include "Framework/Protos/DataTables.h"

class StaticDataCheck {
public:
    // Throws Kestrel::DataTableError naming the file, line and column of the first fault: a
    // duplicate or unknown id, an area kind outside 1 to 3, evolution arrays of the wrong size or
    // order, an order row without the ranges the order model draws from, fewer than three orders
    // with a positive weight, task ids that are not 0, 1, 2, ... per world, an unparsable reward,
    // a worker kind other than 0 and 1 or with fewer than two rows of either table.
    static void Check(const Kestrel::LoadedTables& tables);
    // Check for a compiled data file (one in the player's data folder replacing the packaged
    // one): the same rules as datatool, the errors naming the file, table, row and field.
    static void CheckDataFile(const DataSources& data, const std::filesystem::path& file);
};
