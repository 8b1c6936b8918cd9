// floorcheck: compares the floor a restarted game rebuilt with the world record it was saved
// as, for the kill-and-restart check.
//
//   floorcheck WORLD.json RUN.out
//
// WORLD.json is `savetool show WorldInfo2` taken after the kill; RUN.out is the stdout of a short
// headless run started on that save, whose last JSON line carries "floor". Compared: the rubber
// store, the belt, the trees of the unlocked plots by state, every warehouse by kind, and an
// order in progress (its state and the car's load). Exit 0 when all agree, 1 naming each
// difference, 2 on bad usage or unreadable input.
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/floor/FloorCheck.h"

namespace {

int Fail(const std::string& message) {
    std::cerr << "floorcheck: " << message << "\n";
    return 2;
}

bool ReadFile(const char* path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

}  // namespace

int Run(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: floorcheck WORLD.json RUN.out\n";
        return 2;
    }
    std::string worldText;
    std::string runText;
    if (!ReadFile(argv[1], worldText)) return Fail(std::string("cannot read ") + argv[1]);
    if (!ReadFile(argv[2], runText)) return Fail(std::string("cannot read ") + argv[2]);
    const nlohmann::json world = nlohmann::json::parse(worldText, nullptr, false);
    if (world.is_discarded() || !world.is_object()) {
        return Fail(std::string(argv[1]) + " is not a world record in JSON");
    }
    nlohmann::json floor;
    std::istringstream lines(runText);
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object() && j.contains("floor")) floor = j["floor"];
    }
    if (!floor.is_object())
        return Fail(std::string(argv[2]) + " has no summary line with \"floor\"");
    std::vector<std::string> differences;
    try {
        differences = FloorCheck::Compare(world, floor);
    } catch (const std::exception& e) {
        return Fail(std::string(argv[1]) + " or " + argv[2] + ": " + e.what());
    }
    for (const std::string& d : differences) std::cerr << "floorcheck: " << d << "\n";
    return differences.empty() ? 0 : 1;
}

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
}
