/*
 * Draws each frame's mesh batches and screen quads through OpenGL, using programs built once in
 * the constructor. OnBeginFrame drops stale objects and clears the whole target, OnCamera narrows
 * drawing to one viewport, OnBatch issues one instanced draw per batch, and OnScreen lays quads
 * over the result. Meshes and textures are cached by handle id and uploaded again when the store's
 * version differs from the cached one. pass_ and program_ remember the state last set so that
 * repeated batches can skip it, which means that code changing this state elsewhere must reset
 * them.
 */
#include "engine/render/GlRenderDevice.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

#include "engine/render/GlShaderSources.h"
#include "engine/render/LeakCheckPause.h"
#include "engine/render/MeshStore.h"
#include "engine/render/ShaderCatalog.h"
#include "engine/render/TextureStore.h"

namespace engine {
namespace {

// The caller owns the returned shader name. On failure the shader is deleted before the throw,
// after its log has been copied out; a log longer than 2047 characters is cut.
unsigned Compile(GLenum type, const std::string& source) {
    const unsigned shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("Shader compile failed: ") + log);
    }
    return shader;
}

}  // namespace

GlRenderDevice::GlRenderDevice() {
    const LeakCheckPause pause;
    // The shared inputs begin with the #version line, which GLSL wants ahead of everything else,
    // so they go in front of each mesh vertex source. The fragment and screen sources carry their
    // own.
    const std::string inputs = glsl::kMeshInputs;
    lit_ = Build((inputs + glsl::kLitVertex).c_str(), glsl::kLitFragment);
    shadow_ = Build((inputs + glsl::kShadowVertex).c_str(), glsl::kShadowFragment);
    unlit_ = Build((inputs + glsl::kUnlitVertex).c_str(), glsl::kUnlitFragment);
    screen_ = Build(glsl::kScreenVertex, glsl::kScreenFragment);
    glGenBuffers(1, &instanceBuffer_);
    glGenVertexArrays(1, &screenVao_);
    glGenBuffers(1, &screenVbo_);
    glBindVertexArray(screenVao_);
    // glVertexAttribPointer records whichever buffer is bound here, so the buffer must be bound
    // before the attribute calls below.
    glBindBuffer(GL_ARRAY_BUFFER, screenVbo_);
    // A screen vertex is eight floats, 32 bytes: position at byte 0, uv at byte 8, colour at byte
    // 16. OnScreen writes its floats in this order and kScreenVertex reads them at locations 0 to
    // 2, so all three must change together.
    constexpr GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);
}

GlRenderDevice::~GlRenderDevice() {
    for (auto& [id, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.id);
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteVertexArrays(1, &screenVao_);
    glDeleteBuffers(1, &screenVbo_);
    for (const Program* p : {&lit_, &shadow_, &unlit_, &screen_}) glDeleteProgram(p->id);
}

GlRenderDevice::Program GlRenderDevice::Build(const char* vertex, const char* fragment) {
    const unsigned vs = Compile(GL_VERTEX_SHADER, vertex);
    const unsigned fs = Compile(GL_FRAGMENT_SHADER, fragment);
    Program p;
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    glLinkProgram(p.id);
    // Deleting an attached shader only flags it; the program keeps it until the program itself is
    // deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p.id, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("Shader link failed: ") + log);
    }
    // A uniform that the linked program does not use gets location -1, and glUniform calls ignore
    // -1. This lets OnBatch send one set of values to the lit, shadow and unlit programs without
    // asking which is bound.
    const auto u = [&](const char* name) { return glGetUniformLocation(p.id, name); };
    p.viewProj = u("u_viewProj");
    p.color = u("u_color");
    p.mainTex = u("u_mainTex");
    p.mainTexOffset = u("u_mainTexOffset");
    p.yFactor = u("u_yFactor");
    p.discardFactor = u("u_discardFactor");
    p.lightDir = u("u_lightDir");
    p.lightColor = u("u_lightColor");
    p.ambient = u("u_ambient");
    p.fogColor = u("u_fogColor");
    p.fog = u("u_fog");
    p.cameraPos = u("u_cameraPos");
    p.shadowProjDir = u("u_shadowProjDir");
    p.shadowPlane = u("u_shadowPlane");
    p.shadowFade = u("u_shadowFade");
    p.screen = u("u_screen");
    return p;
}

// Chooses by the pass the catalog gives for the shader name, with lit_ for whatever the cases
// don't name. The result refers to a member, so OnBatch can compare addresses to see whether the
// program has changed. screen_ is not among the results; OnScreen binds it directly.
const GlRenderDevice::Program& GlRenderDevice::ProgramFor(const std::string& shader) const {
    switch (ShaderCatalog::PassOf(shader)) {
        case RenderPass::PlanarShadow:
            return shadow_;
        case RenderPass::BlobShadow:
        case RenderPass::Transparent:
            return unlit_;
        default:
            return lit_;
    }
}

// A changed generation invalidates the whole cache of that kind: the GL objects are deleted before
// the map is cleared, since the map holds their only names. MeshFor and TextureFor then upload
// again on demand. It runs at the start of a frame, before OnBatch takes pointers into meshes_.
void GlRenderDevice::DropStaleObjects() {
    if (meshGeneration_ != MeshStore::Get().generation()) {
        for (auto& [id, m] : meshes_) {
            glDeleteVertexArrays(1, &m.vao);
            glDeleteBuffers(1, &m.vbo);
            glDeleteBuffers(1, &m.ebo);
        }
        meshes_.clear();
        meshGeneration_ = MeshStore::Get().generation();
    }
    if (textureGeneration_ != TextureStore::Get().generation()) {
        for (auto& [id, t] : textures_) glDeleteTextures(1, &t.id);
        textures_.clear();
        textureGeneration_ = TextureStore::Get().generation();
    }
}

// Returns null if the store has no data for the handle. A new mesh gets its vertex array and
// buffers once; new and changed meshes then share the upload at the end. The pointer survives
// later insertions, because unordered_map does not move its elements, but not DropStaleObjects.
GlRenderDevice::GpuMesh* GlRenderDevice::MeshFor(MeshHandle handle) {
    const MeshStore& store = MeshStore::Get();
    const MeshData* data = store.Data(handle);
    if (!data) return nullptr;
    // An id not seen before gets a zeroed entry here, so vao == 0 means that nothing has been
    // created yet. The test below needs it as well as the version, since a zero version alone
    // could pass for a match.
    GpuMesh& m = meshes_[handle.id];
    const unsigned version = store.Version(handle);
    if (m.vao != 0 && m.version == version) return &m;
    if (m.vao == 0) {
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glGenBuffers(1, &m.ebo);
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        constexpr GLsizei stride = sizeof(Vertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, color)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, uv)));
        // The attributes from here on read from the instance buffer. All mesh vertex arrays share
        // this one buffer; they hold its name, not its contents, so OnBatch can refill it before
        // each draw without touching them.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        constexpr GLsizei istride = sizeof(Instance);
        // A mat4 input takes four locations, one for each column: 4, 5, 6 and 7 at byte offsets 0,
        // 16, 32 and 48. No base offset is added because world is the first member of Instance.
        for (int col = 0; col < 4; ++col) {
            glEnableVertexAttribArray(4 + col);
            glVertexAttribPointer(4 + col, 4, GL_FLOAT, GL_FALSE, istride,
                                  reinterpret_cast<void*>(col * sizeof(glm::vec4)));
            // A divisor of 1 advances the attribute once per instance instead of once per vertex.
            glVertexAttribDivisor(4 + col, 1);
        }
        glEnableVertexAttribArray(8);
        glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, istride,
                              reinterpret_cast<void*>(offsetof(Instance, tint)));
        glVertexAttribDivisor(8, 1);
        glEnableVertexAttribArray(9);
        glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, istride,
                              reinterpret_cast<void*>(offsetof(Instance, param)));
        glVertexAttribDivisor(9, 1);
        // The element buffer binding is stored in the vertex array, so it has to be made while
        // m.vao is bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
    } else {
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
    }
    // The array buffer binding is not part of the vertex array, and for a new mesh it still names
    // instanceBuffer_. Without this bind the vertices would be uploaded into the wrong buffer.
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data->vertices.size() * sizeof(Vertex)),
                 data->vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data->indices.size() * sizeof(std::uint32_t)),
                 data->indices.data(), GL_STATIC_DRAW);
    m.indexCount = static_cast<int>(data->indices.size());
    m.version = version;
    return &m;
}

// Returns the GL name for a handle, falling back on the store's White texture when the handle has
// no data. An upload leaves the texture bound to the active unit but a cache hit binds nothing, so
// callers select the unit first and bind the returned name themselves.
unsigned GlRenderDevice::TextureFor(TextureHandle handle) {
    TextureStore& store = TextureStore::Get();
    if (!store.Data(handle)) handle = store.White();
    const TextureData* data = store.Data(handle);
    GpuTexture& t = textures_[handle.id];
    const unsigned version = store.Version(handle);
    if (t.id != 0 && t.version == version) return t.id;
    if (t.id == 0) glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, data->width, data->height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, data->rgba.data());
    // Only level 0 is uploaded, so the minifying filter must be one without mipmaps. GL's default
    // filter expects them and would leave the texture incomplete.
    const GLint filter = data->linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const GLint wrap = data->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    t.version = version;
    return t.id;
}

void GlRenderDevice::OnBeginFrame(const glm::vec4& c) {
    DropStaleObjects();
    // glClear obeys the scissor rectangle and the write masks, so these are opened first. The last
    // pass of the previous frame may have left depth writes off, and the old depth values would
    // then survive the clear.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width_, height_);
    glClearColor(c.r, c.g, c.b, c.a);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    pass_ = -1;
}

// Does nothing if the pass is already set. Otherwise culling, stencil and polygon offset go off
// first, so a case only enables what it needs, while depth and blending are set in each case. A
// new case must set those too, or it inherits them from the pass before.
void GlRenderDevice::SetPassState(RenderPass pass) {
    if (pass_ == static_cast<int>(pass)) return;
    pass_ = static_cast<int>(pass);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    switch (pass) {
        case RenderPass::Opaque:
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
            glDepthMask(GL_TRUE);
            glDisable(GL_BLEND);
            break;
        case RenderPass::PlanarShadow:
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
            glDepthMask(GL_FALSE);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // The first shadow to reach a pixel marks it; later ones leave it alone.
            glEnable(GL_STENCIL_TEST);
            glStencilMask(0xFF);
            // The clears leave the stencil at 0, and the first shadow fragment to pass raises it
            // to 1, so the next one fails the test. At an opacity of 0.35, two layers would
            // otherwise leave 0.65 * 0.65 = 0.42 of the ground colour instead of 0.65.
            glStencilFunc(GL_EQUAL, 0, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
            glEnable(GL_POLYGON_OFFSET_FILL);
            // The negative offset brings the shadow slightly nearer in depth, so that it wins over
            // the surface it lies on.
            glPolygonOffset(-1.0f, -1.0f);
            break;
        case RenderPass::BlobShadow:
        case RenderPass::Transparent:
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
            glDepthMask(GL_FALSE);
            glEnable(GL_BLEND);
            // Alpha has its own source factor so that the target's coverage stays right: 0.5 over
            // an opaque pixel gives 0.5 + 1 * 0.5 = 1. With GL_SRC_ALPHA it would be 0.25 + 0.5 =
            // 0.75, and ReadPixels would return a partly transparent pixel.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            break;
        case RenderPass::Screen:
            glDisable(GL_DEPTH_TEST);
            glDepthMask(GL_FALSE);
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            break;
    }
}

void GlRenderDevice::OnCamera(const DrawList& list) {
    const CameraView& cam = list.camera;
    const int x = static_cast<int>(cam.viewport.x);
    const int w = static_cast<int>(cam.viewport.w), h = static_cast<int>(cam.viewport.h);
    // With height_ 720, a viewport at y 100 with h 200 gives 720 - 100 - 200 = 420, the distance
    // of its lower edge from the bottom.
    const int y = height_ - static_cast<int>(cam.viewport.y) - h;  // GL counts from the bottom
    glViewport(x, y, w, h);
    // The viewport does not limit glClear; the scissor does, and keeps this camera's clears out of
    // the other cameras' areas.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    GLbitfield clear = 0;
    if (cam.clearColor) {
        glClearColor(cam.background.r, cam.background.g, cam.background.b, cam.background.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (cam.clearDepth) {
        glDepthMask(GL_TRUE);
        glStencilMask(0xFF);
        clear |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    }
    if (clear) glClear(clear);
    // The depth mask may have changed above, so the next batch must set its pass state in full.
    // The program is forgotten because OnBatch sends the camera, light and fog only when it binds
    // one; keeping it would draw with the previous camera's matrix.
    pass_ = -1;
    program_ = nullptr;
}

// Draws the batch as instances of a single mesh. The first item supplies mesh and material for
// all, so the items of a batch must share both and may differ only in world matrix, tint and
// parameter. The batch must not be empty, since its first item is read at once.
void GlRenderDevice::OnBatch(const DrawList& list, const DrawBatch& batch) {
    const DrawItem& head = list.items()[batch.first];
    const Material& mat = *head.material;
    GpuMesh* mesh = MeshFor(head.mesh);
    if (!mesh) return;
    SetPassState(mat.pass());
    const Program& p = ProgramFor(mat.shader());
    // These values hold for the whole camera, so they are sent once per program switch; the
    // material values further down differ between batches and are sent each time. The light
    // direction must not be zero, as it is normalised here.
    if (program_ != &p) {
        program_ = &p;
        glUseProgram(p.id);
        const glm::mat4 viewProj = list.camera.projection * list.camera.view;
        glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        const LightSetup& l = list.light;
        glUniform3fv(p.lightDir, 1, glm::value_ptr(glm::normalize(l.direction)));
        glUniform3fv(p.lightColor, 1, glm::value_ptr(l.color));
        glUniform3fv(p.ambient, 1, glm::value_ptr(l.ambient));
        glUniform3fv(p.fogColor, 1, glm::value_ptr(l.fogColor));
        glUniform2f(p.fog, l.fogStart, l.fogEnd);
        glUniform3fv(p.cameraPos, 1, glm::value_ptr(list.camera.position));
        glUniform1i(p.mainTex, 0);
    }
    const bool shadow = mat.pass() == RenderPass::PlanarShadow;
    const bool blob = mat.pass() == RenderPass::BlobShadow;
    const glm::vec4 defaultColor =
        shadow || blob ? glm::vec4(0.12f, 0.14f, 0.25f, 0.35f) : glm::vec4(1.0f);
    glUniform4fv(p.color, 1, glm::value_ptr(mat.GetColor("_Color", defaultColor)));
    glUniform2fv(p.mainTexOffset, 1, glm::value_ptr(mat.GetTextureOffset("_MainTex")));
    // The default of 1e9 turns both height effects off: vertices below that height are neither
    // flattened by kLitVertex nor discarded by kLitFragment.
    glUniform1f(p.yFactor, mat.GetFloat("_YFactor", 1e9f));
    glUniform1f(p.discardFactor, mat.GetFloat("_DiscardFactor", 1e9f));
    glUniform4fv(
        p.shadowProjDir, 1,
        glm::value_ptr(mat.GetVector("_ShadowProjDir", glm::vec4(list.light.direction, 0))));
    // Without material values the shadow runs along the light direction onto the plane y = 0,
    // given as normal in xyz and distance in w.
    glUniform4fv(p.shadowPlane, 1,
                 glm::value_ptr(mat.GetVector("_ShadowPlane", glm::vec4(0, 1, 0, 0))));
    // With these defaults the opacity factor falls from 0.9 at the foot to 0.7 at 1 / (1 - 0.8) =
    // 5 units away.
    glUniform4fv(
        p.shadowFade, 1,
        glm::value_ptr(mat.GetVector("_ShadowFadeParams", glm::vec4(1, 0.9f, 0.8f, 0.7f))));
    // Unit 0 must be active before TextureFor runs, because an upload binds to the active unit.
    glActiveTexture(GL_TEXTURE0);
    TextureHandle tex = mat.GetTexture("_MainTex");
    // A texture set on the material wins over these stand-by textures. A handle that is still
    // empty is left to TextureFor.
    if (!tex && blob) tex = TextureStore::Get().SoftSpot();
    if (!tex && mat.shader() == "Conveyor") tex = TextureStore::Get().BeltStripes();
    glBindTexture(GL_TEXTURE_2D, TextureFor(tex));

    instances_.clear();
    for (std::size_t i = batch.first; i < batch.first + batch.count; ++i) {
        const DrawItem& item = list.items()[i];
        instances_.push_back({item.world, item.tint, item.instanceParam});
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // glBufferData gives the shared buffer a fresh store, so draws already queued still see the
    // instances they were issued with.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances_.size() * sizeof(Instance)),
                 instances_.data(), GL_STREAM_DRAW);
    glBindVertexArray(mesh->vao);
    glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances_.size()));
    glBindVertexArray(0);
}

// Draws the batches in list order, so later quads cover earlier ones. Texture and clip come from
// the first quad of a batch, which the others must share. Recording the pass and program here
// makes a later OnBatch set its own again.
void GlRenderDevice::OnScreen(const ScreenDrawList& list) {
    glViewport(0, 0, width_, height_);
    SetPassState(RenderPass::Screen);
    glUseProgram(screen_.id);
    program_ = &screen_;
    glUniform2f(screen_.screen, float(width_), float(height_));
    glUniform1i(screen_.mainTex, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(screenVao_);
    glBindBuffer(GL_ARRAY_BUFFER, screenVbo_);
    const auto& quads = list.quads();
    for (const ScreenBatch& b : list.batches()) {
        const ScreenQuad& head = quads[b.first];
        screenVertices_.clear();
        for (std::size_t i = b.first; i < b.first + b.count; ++i) {
            const ScreenQuad& q = quads[i];
            // Without explicit corner uvs the four are made from the rectangle, going round from
            // (x, y) by way of (x + w, y). The entries of q.corners are paired with them by index,
            // so they must go round in the same order.
            const std::array<glm::vec2, 4> uv =
                q.hasCornerUvs ? q.cornerUvs
                               : std::array<glm::vec2, 4>{
                                     glm::vec2{q.uv.x, q.uv.y}, glm::vec2{q.uv.x + q.uv.w, q.uv.y},
                                     glm::vec2{q.uv.x + q.uv.w, q.uv.y + q.uv.h},
                                     glm::vec2{q.uv.x, q.uv.y + q.uv.h}};
            // Two triangles, 0-1-2 and 0-2-3, share the diagonal. That makes six vertices a quad,
            // the factor used in glDrawArrays.
            for (const int k : {0, 1, 2, 0, 2, 3}) {
                const float v[8] = {q.corners[k].x, q.corners[k].y, uv[k].x,   uv[k].y,
                                    q.color.r,      q.color.g,      q.color.b, q.color.a};
                screenVertices_.insert(screenVertices_.end(), v, v + 8);
            }
        }
        // A clip without positive width and height means no clipping, not an empty area. Its y
        // counts from the top, so with height_ 720 a clip at y 100 with h 200 becomes 720 - 300 =
        // 420.
        if (head.clip.w > 0 && head.clip.h > 0) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(int(head.clip.x), height_ - int(head.clip.y + head.clip.h), int(head.clip.w),
                      int(head.clip.h));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // TextureFor changes texture state only, so the vertex array and buffer bound before the
        // loop stay in place for the upload and draw.
        glBindTexture(GL_TEXTURE_2D, TextureFor(head.texture));
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(screenVertices_.size() * sizeof(float)),
                     screenVertices_.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(b.count * 6));
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void GlRenderDevice::OnEndFrame() {
    glFlush();
}

// Fills rgba with tightly packed rows, top row first. An empty target returns false with width and
// height already written and rgba untouched.
bool GlRenderDevice::ReadPixels(int& width, int& height, std::vector<unsigned char>& rgba) {
    width = width_;
    height = height_;
    if (width_ <= 0 || height_ <= 0) return false;
    glFinish();
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    std::vector<unsigned char> flipped(row * height_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    rgba.resize(flipped.size());
    // OpenGL's first row is the bottom one.
    for (int y = 0; y < height_; ++y) {
        // With height_ 3, output row 0 comes from row 2, row 1 from row 1 and row 2 from row 0.
        std::copy_n(flipped.data() + (height_ - 1 - y) * row, row, rgba.data() + y * row);
    }
    return true;
}

}  // namespace engine
