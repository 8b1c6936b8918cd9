// The two folders the game reads and writes: packaged assets (read-only) and persistent data.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class Paths {
public:
    // Folder of the packaged assets. Defaults to the "assets" folder of the source tree the game
    // was built from; SOLEMILL_ASSETS or SetAssetsDir overrides it.
    static std::filesystem::path AssetsDir();
    static void SetAssetsDir(std::filesystem::path dir);

    // Folder of the player's data: $XDG_DATA_HOME/solemill, else ~/.local/share/solemill.
    // SetPersistentDataDir (the --data-dir flag) overrides it. Created on first use.
    static std::filesystem::path PersistentDataDir();
    // The same folder without creating it (tools that only read a save).
    static std::filesystem::path PersistentDataDirPath();
    static void SetPersistentDataDir(std::filesystem::path dir);

    // Forgets both overrides (tests).
    static void Reset();
};

}  // namespace engine
