// Builds the UI's part of a frame: every canvas laid out and every visible graphic appended to
// one mesh in draw order, batched by texture. Drawing the mesh is the render device's job; the
// number of batches is the number of draw calls it makes for the UI.
#pragma once

#include "engine/ui/UiMesh.h"

namespace engine {

class UiRenderer {
public:
    // Clears `mesh` and fills it with this frame's UI.
    static void Build(UiMesh& mesh);
};

}  // namespace engine
