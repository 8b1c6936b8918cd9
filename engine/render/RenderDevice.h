// The drawing interface the engine renders through; one back end is current at a time.
#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <vector>

namespace engine {

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    virtual const char* Name() const = 0;

    // Starts a frame of `width` x `height` pixels cleared to `clearColor` (RGBA, 0..1).
    virtual void BeginFrame(int width, int height, const glm::vec4& clearColor) = 0;
    virtual void EndFrame() = 0;
    // The last finished frame as RGBA rows, top row first; false if the device keeps no pixels.
    virtual bool ReadPixels(int& width, int& height, std::vector<unsigned char>& rgba) = 0;

    // The device frames are drawn with; null until the app installs one.
    static RenderDevice* Current();
    static void SetCurrent(RenderDevice* device);
};

}  // namespace engine
