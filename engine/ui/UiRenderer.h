// Builds the UI's part of a frame: every canvas laid out and every visible graphic appended to
// one mesh in draw order, batched by texture; installed as a screen source of the scene
// renderer, the UI is drawn over every camera with one device draw per batch.
#pragma once

#include "engine/ui/UiMesh.h"

namespace engine {

class UiRenderer {
public:
    // Clears `mesh` and fills it with this frame's UI.
    static void Build(UiMesh& mesh);
    // Adds the UI to the scene renderer's screen list every frame (once; later calls do nothing).
    static void Install();
    // The mesh of the last frame drawn through Install.
    static const UiMesh& lastFrame();
};

}  // namespace engine
