#include "engine/render/RenderDevice.h"

namespace engine {
namespace {
RenderDevice* g_current = nullptr;
}

RenderDevice* RenderDevice::Current() {
    return g_current;
}
void RenderDevice::SetCurrent(RenderDevice* device) {
    g_current = device;
}

}  // namespace engine
