// Fuzzes the tab-separated table reader and the table check: one table of the packaged tables
// (chosen by the first byte) is replaced by the input.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "Framework/Protos/DataTables.h"
#include "game/data/StaticDataCheck.h"

namespace {
const Kestrel::LoadedTables& PackagedTables() {
    static const Kestrel::LoadedTables tables =
        Kestrel::DataTables::Load(std::string(SOLEMILL_SOURCE_DIR) + "/assets/data");
    return tables;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const auto names = Kestrel::DataTables::TableNames();
    Kestrel::LoadedTables tables = PackagedTables();
    std::istringstream in(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    try {
        Kestrel::DataTables::ReadTable(in, names[data[0] % names.size()], tables);
        StaticDataCheck::Check(tables);
    } catch (const Kestrel::DataTableError&) {
    }
    return 0;
}
