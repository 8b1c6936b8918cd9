// The start-up road from the boot scene to the first frame of play.
#pragma once

#include <string>

class Boot {
public:
    // Registers every component type and loads the boot scene S0, whose component starts the
    // registry. Drive frames with engine::Engine::Tick afterwards.
    static void Start();

    // The all-ready step: static tables, saved state, then the scene of the player's world.
    static void OnManagersReady();
    // After the world scene loaded: Init of its BaseGameScene.
    static void OnSceneLoaded();

    // "S1" for world 1, "S2" for world 2, "" otherwise.
    static std::string SceneNameFor(int worldId);
    // The player's world id, once the saved state is loaded (0 before).
    static int WorldId();
    // The name of the active scene ("S0" during the boot, then "S1" or "S2").
    static std::string CurrentSceneName();
    // True once the world scene's Init has run.
    static bool IsInPlay();

    // Forgets the run (tests, a new boot in the same process).
    static void Reset();
};
