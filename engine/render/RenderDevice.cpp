/*
 * Runs the steps of a frame that are common to the back ends, leaving the actual drawing to the
 * On... hooks. Counts gather in current_ and are published to last_ only by EndFrame, so stats()
 * stays steady while a frame is under way.
 */
#include "engine/render/RenderDevice.h"

#include "engine/render/MeshStore.h"

namespace engine {
namespace {
// Not owned: replacing the current device does not delete the old one.
RenderDevice* g_current = nullptr;
}

RenderDevice* RenderDevice::Current() {
    return g_current;
}
void RenderDevice::SetCurrent(RenderDevice* device) {
    g_current = device;
}

void RenderDevice::BeginFrame(int width, int height, const glm::vec4& clearColor) {
    start_ = std::chrono::steady_clock::now();
    current_ = {};
    width_ = width;
    height_ = height;
    OnBeginFrame(clearColor);
}

void RenderDevice::DrawCamera(DrawList& list) {
    const auto& batches = list.Sort();
    OnCamera(list);
    const MeshStore& meshes = MeshStore::Get();
    for (const DrawBatch& b : batches) {
        const MeshData* mesh = meshes.Data(list.items()[b.first].mesh);
        // Skipped batches are neither drawn nor counted.
        if (!mesh || mesh->indices.empty()) continue;
        ++current_.drawCalls;
        // A batch is one call: a 12-triangle box drawn 5 times adds 60 triangles.
        current_.triangles += static_cast<long>(mesh->triangleCount() * b.count);
        OnBatch(list, b);
    }
}

void RenderDevice::DrawScreen(ScreenDrawList& list) {
    const auto& batches = list.Sort();
    current_.drawCalls += static_cast<long>(batches.size());
    current_.triangles += static_cast<long>(list.quads().size() * 2);
    if (!batches.empty()) OnScreen(list);
}

void RenderDevice::EndFrame() {
    // Read before OnEndFrame, so the back end's closing work is left out.
    current_.submitMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_)
            .count();
    OnEndFrame();
    last_ = current_;
}

}  // namespace engine
