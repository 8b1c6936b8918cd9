// datatool: compiles the tuning tables of a folder into the static data file.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "Framework/Protos/DataTables.h"
#include "game/data/StaticDataCheck.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: datatool <tables folder> <output DataSources.bytes>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::filesystem::path output = argv[2];
    try {
        const Kestrel::LoadedTables tables = Kestrel::DataTables::Load(folder);
        StaticDataCheck::Check(tables);
        Kestrel::DataTables::WriteFile(tables.data, output);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "datatool: %s\n", error.what());
        std::error_code ec;
        std::filesystem::remove(output, ec);
        return 1;
    }
    return 0;
}
