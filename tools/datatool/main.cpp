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
        // The output is left alone: it is the last good data file, or whatever a mistyped
        // command line named.
        std::fprintf(stderr, "datatool: %s\n", error.what());
        return 1;
    }
    return 0;
}
