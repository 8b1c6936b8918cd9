// Turns the scene into device draws once per frame: for every camera by depth, the enabled mesh
// renderers and 3D texts on layers it draws become draw items (all texts of a camera one
// dynamic mesh); then every screen source (the UI) fills the screen list, drawn over all
// cameras. Components never call the device themselves.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/ScreenDrawList.h"

namespace engine {

class SceneRenderer {
public:
    using ScreenSource = std::function<void(ScreenDrawList&)>;
    using SourceId = std::uint64_t;

    // Draws one frame of `width` x `height` pixels on `device` (sets Screen's size first).
    // Pixels no camera clears show `clearColor`.
    static void RenderFrame(RenderDevice& device, int width, int height,
                            const glm::vec4& clearColor);

    // Adds a source of screen-space quads, called once per frame in the order added (the UI
    // sorts its canvases by their sorting order within the list).
    static SourceId AddScreenSource(ScreenSource source);
    static void RemoveScreenSource(SourceId id);

    // The draw items of the last frame's cameras, in drawing order (tests).
    static const std::vector<DrawList>& LastLists();
};

}  // namespace engine
