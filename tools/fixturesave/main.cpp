// fixturesave: stores a plain-JSON record file in a game save, enciphered as the game stores it,
// so a run can start from a fixture (the documented screenshots start from a full floor).
//
//   fixturesave [--data-dir DIR] KEY FILE.json
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "Framework/Save/PreferenceStoreHelper.h"
#include "Framework/Save/SaveCipher.h"
#include "engine/io/Paths.h"
#include "engine/io/PreferenceStore.h"
#include "game/state/SaveSetup.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 2 && args[0] == "--data-dir") {
        engine::Paths::SetPersistentDataDir(args[1]);
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() != 2) {
        std::cerr << "usage: fixturesave [--data-dir DIR] KEY FILE.json\n";
        return 2;
    }
    const std::string& key = args[0];
    const std::string& file = args[1];
    try {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw std::runtime_error(file + ": cannot read the file");
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json record;
        try {
            record = nlohmann::json::parse(text.str());
        } catch (const nlohmann::json::exception& e) {
            throw std::runtime_error(file + ": not JSON: " + e.what());
        }
        if (!record.is_object()) throw std::runtime_error(file + ": a record must be an object");
        SaveSetup::Install();
        engine::PreferenceStore::Shared().Set(
            key, Kestrel::SaveCipher::Encrypt(record.dump(), PreferenceStoreHelper::Secret()));
    } catch (const std::exception& e) {
        std::cerr << "fixturesave: " << e.what() << "\n";
        return 1;
    }
    std::cout << "Stored " << file << " as " << key << " in "
              << engine::PreferenceStore::SharedFilePath().string() << "\n";
    return 0;
}
