// Reads the summary's "floor" object the way the coin checks need it.
#pragma once

#include <nlohmann/json.hpp>

// Coins the floor paid: machine cycles and tree jobs, every coin the floor earns.
inline double FloorCoinsPaid(const nlohmann::json& floor) {
    double sum = 0;
    for (const auto& [id, area] : floor["areas"].items()) sum += area["coins"].get<double>();
    for (const auto& [kind, coins] : floor["plantation"]["coins"].items()) {
        sum += coins.get<double>();
    }
    return sum;
}
