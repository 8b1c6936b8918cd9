// The loading screen shown during a scene change; a plain persistent object holding the progress
// until the panel framework carries it as a panel.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class LoadingPanel {
public:
    // Shows the panel: a persistent object "LoadingPanel"; opening an open panel keeps it.
    static void Open();
    // Fill of the progress bar, 0 to 1.
    static void SetProgress(float t);
    static void Close();

    static bool IsOpen();
    static float progress();
    static void Reset();
};
