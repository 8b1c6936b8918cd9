// Consistency checks of the tuning tables that the game relies on (ids, references, array sizes).
#pragma once

#include "Framework/Protos/DataTables.h"

class StaticDataCheck {
public:
    // Throws Kestrel::DataTableError naming the file, line and column of the first fault: a
    // duplicate or unknown id, an area kind outside 1 to 3, evolution arrays of the wrong size or
    // order, a growth type other than 1 and 2, a formula that goes negative (linear costs and
    // salaries) or to infinity (growth) between level 0 and the last evolution level, a cycle
    // time that reaches 0; an order row without the ranges the order model draws from, fewer
    // than three orders with a positive weight, weights adding up past the 32-bit range, a
    // duplicate order id; task ids that are not 0, 1, 2, ... per world, a reward that is not a
    // finite number of at least 0; a worker kind other than 0 and 1, a duplicate worker row id,
    // a work time of 0 or less, a negative or non-finite gain or price, fewer than two level
    // rows or fewer head-count rows than a first run's count needs; a NUL byte in any text.
    static void Check(const Kestrel::LoadedTables& tables);
    // Check for a compiled data file (one in the player's data folder replacing the packaged
    // one): the same rules as datatool, the errors naming the file, table, row and field.
    static void CheckDataFile(const DataSources& data, const std::filesystem::path& file);
};
