// Fuzzes the static data file: its wire format read as the game reads it, then the table check.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Framework/Protos/DataTables.h"
#include "game/data/StaticDataCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Kestrel::LoadedTables tables;
    tables.folder = "fuzz";
    if (!tables.data.ParseFromArray(data, static_cast<int>(size))) return 0;
    try {
        StaticDataCheck::Check(tables);
    } catch (const Kestrel::DataTableError&) {
    }
    return 0;
}
