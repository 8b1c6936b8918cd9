// The drawing interface the engine renders through; one back end is current at a time.
//
// A frame: BeginFrame, then DrawCamera for each camera in order (each list sorted and folded
// into batches here, so every back end issues the same draws), then DrawScreen, then EndFrame.
// The device counts draw calls and triangles and times the submission (from BeginFrame to the
// end of the last draw, on the CPU); stats() reports the last finished frame.
#pragma once

#include <chrono>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/ScreenDrawList.h"

namespace engine {

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    virtual const char* Name() const = 0;

    // Starts a frame of `width` x `height` pixels cleared to `clearColor` (RGBA, 0..1).
    void BeginFrame(int width, int height, const glm::vec4& clearColor);
    // Draws one camera's items (sorts `list`).
    void DrawCamera(DrawList& list);
    // Draws the screen-space quads over everything (sorts `list`).
    void DrawScreen(ScreenDrawList& list);
    void EndFrame();
    // The last finished frame as RGBA rows, top row first; false if the device keeps no pixels.
    virtual bool ReadPixels(int& width, int& height, std::vector<unsigned char>& rgba) = 0;

    // Draw calls, triangles and submission time of the last finished frame.
    const RenderStats& stats() const { return last_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The device frames are drawn with; null until the app installs one.
    static RenderDevice* Current();
    static void SetCurrent(RenderDevice* device);

protected:
    virtual void OnBeginFrame(const glm::vec4& clearColor) = 0;
    // Called once per camera before its batches, then once per batch.
    virtual void OnCamera(const DrawList& list) {}
    virtual void OnBatch(const DrawList& list, const DrawBatch& batch) {}
    virtual void OnScreen(const ScreenDrawList& list) {}
    virtual void OnEndFrame() {}

    int width_ = 0, height_ = 0;

private:
    RenderStats current_, last_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
