// Brings the values of freshly loaded world records back into the range the game works with, so
// that a hand-edited or damaged save plays on instead of failing later in a model or the floor.
// Each repaired field is listed once (record and field named); the caller logs the list and saves
// a record that needed repairs. The game and the save tool's check run the same code.
#pragma once

#include "Framework/Save/FieldRepairs.h"

class WorldModel;

class RecordRepair {
public:
    // Over the models built around the loaded record: the layout entries the model had to add;
    // coins, map coins and rubber counts below 0 or not finite; machine ranks outside 0 to the
    // last rank and levels outside 0 to the last evolution level; worker levels and head counts
    // past their table rows; saved tasks the world's task table has no row for (removed) and
    // progress that is not a whole number of at least 0. Adds each repair to `repairs`.
    static void World(WorldModel& world, Kestrel::FieldRepairs& repairs);
};
