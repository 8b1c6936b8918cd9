// Fills the state root's seam with the economy: the shop record, both worlds, the current
// world's save and the task chain.
#pragma once

class EconomyState {
public:
    // Sets DataStatic::parts.loadShop, initWorld, saveWorld and initTaskModel. Call before
    // DataStatic::Init (SaveSetup::Install does).
    static void Install();

    // The parts themselves.
    static void LoadShop();
    // Loads WorldInfo1 then WorldInfo2 and builds WorldModel1 (id 1) and WorldModel2 (id 2).
    static void InitWorld();
    // A new task chain over the current world's task record, kept by the player model.
    static void InitTaskModel();
};
