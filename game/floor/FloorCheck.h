// What must survive a restart: the floor a game rebuilt from a save against the world record
// it was built from.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace FloorCheck {

// The differences between `world` (a world record as plain JSON) and `floor` (the "floor" object
// of the headless summary): rubber store, belt, trees of the unlocked plots by state, every
// warehouse by kind (in record order against the warehouses' ids in ascending order), and an
// order in progress (state and load). Empty when they agree. When `floor` carries "restored"
// (what the floor held right after it was built), that part is compared.
std::vector<std::string> Compare(const nlohmann::json& world, const nlohmann::json& floor);

}  // namespace FloorCheck
