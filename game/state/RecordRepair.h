// Brings the values of freshly loaded records back into the range the game works with, so that a
// hand-edited or damaged save plays on instead of failing later in a model or the floor. Each
// repaired field gives one error line naming the record and the field; the caller saves a record
// that needed repairs.
#pragma once

#include <string>

class PlayerInfo;
class WorldModel;

class RecordRepair {
public:
    // Gems below 0. Returns the number of repaired fields.
    static int Player(PlayerInfo& info);
    // Over the models built around the loaded record `record` (its save key): coins, map coins
    // and rubber counts below 0 or not finite; machine ranks outside 0 to the last rank and levels
    // outside 0 to the last evolution level; worker levels and head counts past their table rows;
    // saved tasks the world's task table has no row for (removed) and progress that is not a
    // whole number of at least 0. Returns the number of repaired fields.
    static int World(WorldModel& world, const std::string& record);
};
