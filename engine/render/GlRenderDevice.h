// OpenGL 3.3 core back end. Implements: the named shader programs of ShaderCatalog, meshes and
// textures uploaded from their stores on first use (and again when they change), instanced draws
// of each batch, the pass states (depth, blending, the stencil that darkens each pixel once under
// projected shadows), screen-space quads with clipping, viewport and clear per camera, and
// read-back of the frame. Needs a current OpenGL context (SdlWindow makes one); functions are
// loaded through libepoxy. Objects are freed with the device, which must go before the context.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

class GlRenderDevice : public RenderDevice {
public:
    // Compiles the programs; throws std::runtime_error with the compiler's log on failure.
    GlRenderDevice();
    ~GlRenderDevice() override;
    const char* Name() const override { return "opengl"; }
    bool ReadPixels(int& width, int& height, std::vector<unsigned char>& rgba) override;

protected:
    void OnBeginFrame(const glm::vec4& clearColor) override;
    void OnCamera(const DrawList& list) override;
    void OnBatch(const DrawList& list, const DrawBatch& batch) override;
    void OnScreen(const ScreenDrawList& list) override;
    void OnEndFrame() override;

private:
    struct Program {
        unsigned id = 0;
        int viewProj = -1, color = -1, mainTex = -1, mainTexOffset = -1, yFactor = -1,
            discardFactor = -1, lightDir = -1, lightColor = -1, ambient = -1, fogColor = -1,
            fog = -1, cameraPos = -1, shadowProjDir = -1, shadowPlane = -1, shadowFade = -1,
            screen = -1;
    };
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ebo = 0;
        unsigned version = 0;
        int indexCount = 0;
    };
    struct GpuTexture {
        unsigned id = 0;
        unsigned version = 0;
    };
    struct Instance {
        glm::mat4 world;
        glm::vec4 tint;
        glm::vec4 param;
    };

    Program Build(const char* vertex, const char* fragment);
    const Program& ProgramFor(const std::string& shader) const;
    GpuMesh* MeshFor(MeshHandle handle);
    unsigned TextureFor(TextureHandle handle);
    void SetPassState(RenderPass pass);
    void DropStaleObjects();

    Program lit_, shadow_, unlit_, screen_;
    unsigned instanceBuffer_ = 0;
    unsigned screenVao_ = 0, screenVbo_ = 0;
    std::unordered_map<std::uint32_t, GpuMesh> meshes_;
    std::unordered_map<std::uint32_t, GpuTexture> textures_;
    unsigned meshGeneration_ = 0, textureGeneration_ = 0;
    std::vector<Instance> instances_;
    std::vector<float> screenVertices_;
    int pass_ = -1;
    const Program* program_ = nullptr;
};

}  // namespace engine
