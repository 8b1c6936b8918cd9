/*
 * Turns the enabled cameras, mesh renderers and texts into draw lists and plays them on a device.
 * Each frame first collects a list per camera and the screen quads, then updates the glyph atlas,
 * and only then draws. The lists hold pointers to materials, not copies, so those materials must
 * stay alive and in place until drawing ends. Lists, screen sources and text meshes live in one
 * static state kept between frames.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshStore.h"
#include "engine/render/Screen.h"
#include "engine/render/ShaderCatalog.h"
#include "engine/render/TextMesh.h"

namespace engine {
namespace {

// Kept for the whole run, so text meshes and the text material outlive the lists that refer to
// them.
struct State {
    std::vector<DrawList> lists;
    std::vector<std::pair<SceneRenderer::SourceId, SceneRenderer::ScreenSource>> sources;
    SceneRenderer::SourceId nextId = 1;
    ScreenDrawList screen;
    std::vector<MeshHandle> textMeshes;  // one per camera slot, reused
    Material textMaterial{"Custom/Text"};
};

State& S() {
    static State s;
    return s;
}

// The em size in pixels a text covers on screen, in steps of 4 so slow zooms re-rasterise
// rarely.
int PixelSizeFor(const Camera& cam, float worldEm, float distance) {
    float px;
    const float screenH = cam.PixelRect().h;
    if (cam.orthographic) {
        // orthographicSize is half the view height. With size 5 on a 1000-pixel view, an em of
        // 0.45 covers 45 pixels, which rounds to 44.
        px = worldEm / (2.0f * cam.orthographicSize) * screenH;
    } else {
        const float focal = screenH / (2.0f * std::tan(glm::radians(cam.fieldOfView) * 0.5f));
        // The focal length in pixels scales size over distance; the floor of 0.01 prevents a
        // division by zero.
        px = worldEm * focal / std::max(distance, 0.01f);
    }
    return std::clamp(static_cast<int>(std::lround(px / 4.0f)) * 4, 8, 128);
}

void AddGlyphs(MeshData& out, const TextLayout& layout, const glm::vec3& center,
               const glm::vec3& right, const glm::vec3& up, float unitsPerPixel,
               const glm::vec4& color, const glm::vec2& shift) {
    const glm::vec2 half(layout.width * 0.5f, layout.height * 0.5f);
    for (const GlyphQuad& g : layout.glyphs) {
        const auto at = [&](float x, float y) {
            // Layout positions are in pixels with y down, hence the minus on `up`. Subtracting
            // half the layout size centres the text: in a layout 40 pixels wide, x = 0 lands 20
            // pixels left of `center`.
            return center + right * ((x + shift.x - half.x) * unitsPerPixel) -
                   up * ((y + shift.y - half.y) * unitsPerPixel);
        };
        const auto base = static_cast<std::uint32_t>(out.vertices.size());
        const glm::vec3 n(0, 0, -1);
        const Rect& r = g.rect;
        const Rect& uv = g.uv;
        out.vertices.push_back({at(r.x, r.y), n, color, {uv.x, uv.y}});
        out.vertices.push_back({at(r.x + r.w, r.y), n, color, {uv.x + uv.w, uv.y}});
        out.vertices.push_back({at(r.x + r.w, r.y + r.h), n, color, {uv.x + uv.w, uv.y + uv.h}});
        out.vertices.push_back({at(r.x, r.y + r.h), n, color, {uv.x, uv.y + uv.h}});
        out.indices.insert(out.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
}

void CollectTexts(const Camera& cam, std::size_t slot, DrawList& list) {
    const auto& texts = TextMesh::Enabled();
    if (texts.empty()) return;
    State& s = S();
    // All texts of one camera go into a single mesh in world space, so they cost one draw item,
    // and that item is given no world matrix.
    MeshData mesh;
    const Transform& ct = cam.transform();
    for (TextMesh* t : texts) {
        if (t->text().empty() || !cam.Draws(t->sceneObject().layer)) continue;
        const Transform& tt = t->transform();
        const glm::vec3 center = tt.position();
        // Depth along the view direction, not the straight distance; zero or less means the text
        // is level with or behind the camera.
        const float distance = glm::dot(center - ct.position(), ct.forward());
        if (distance <= 0 && !cam.orthographic) continue;
        // Only the y scale counts, and its sign is dropped so that a mirrored object still has a
        // positive em size.
        const float em = t->size * std::abs(tt.lossyScale().y);
        const int px = PixelSizeFor(cam, em, distance);
        const TextLayout& layout = t->LayoutAt(px);
        const glm::vec3 right = t->billboard ? ct.right() : tt.right();
        const glm::vec3 up = t->billboard ? ct.up() : tt.up();
        // Divides by the rounded pixel size the layout was made with, so rounding changes the
        // sharpness of a text but not its size in the world.
        const float unitsPerPixel = em / float(px);
        if (t->outlineColor.a > 0) {
            // The outline is five shifted copies of the text, added before the fill so that the
            // fill comes later in the index order.
            for (const glm::vec2 d : {glm::vec2(-1, 0), glm::vec2(1, 0), glm::vec2(0, -1),
                                      glm::vec2(0, 1), glm::vec2(1, 1)}) {
                AddGlyphs(mesh, layout, center, right, up, unitsPerPixel, t->outlineColor,
                          d * std::max(1.0f, px / 24.0f));
            }
        }
        AddGlyphs(mesh, layout, center, right, up, unitsPerPixel, t->color, {0, 0});
    }
    if (mesh.indices.empty()) return;
    while (s.textMeshes.size() <= slot) s.textMeshes.push_back(MeshStore::Get().Add({}));
    // Each camera needs its own mesh because billboards and pixel sizes depend on the view, and
    // all cameras are collected before the first is drawn. Replacing keeps the handle and raises
    // the version.
    MeshStore::Get().Replace(s.textMeshes[slot], std::move(mesh));
    DrawItem item;
    item.mesh = s.textMeshes[slot];
    item.material = &s.textMaterial;
    list.Add(item);
}

void Collect(const Camera& cam, std::size_t slot, DrawList& list) {
    list.Clear();
    CameraView& v = list.camera;
    v.view = cam.ViewMatrix();
    v.projection = cam.ProjectionMatrix();
    v.position = cam.transform().position();
    v.viewport = cam.PixelRect();
    v.clearColor = cam.clear == Camera::Clear::Color;
    // Clearing colour also clears depth; None clears neither, and what is left clears depth alone.
    v.clearDepth = cam.clear != Camera::Clear::None;
    v.background = cam.backgroundColor;
    if (const DirectionalLight* light = DirectionalLight::Main())
        list.light = light->Setup();
    else
        list.light = LightSetup{};
    for (MeshRenderer* r : MeshRenderer::Enabled()) {
        if (!r->mesh || !cam.Draws(r->sceneObject().layer)) continue;
        const glm::mat4 world = r->transform().LocalToWorld();
        for (const Material& m : r->materials) {
            DrawItem item;
            item.mesh = r->mesh;
            // Points into the renderer's deque, which is why the loop takes the material by
            // reference; a copy would dangle.
            item.material = &m;
            item.world = world;
            item.tint = r->tint;
            const std::string& instanced = ShaderCatalog::InstanceProperty(m.shader());
            if (!instanced.empty()) {
                // Without a value of its own, the material gets the object's world position, with
                // w = 0.
                item.instanceParam = m.HasProperty(instanced) ? m.GetVector(instanced)
                                                              : glm::vec4(glm::vec3(world[3]), 0);
            }
            list.Add(item);
        }
    }
    CollectTexts(cam, slot, list);
}

}  // namespace

void SceneRenderer::RenderFrame(RenderDevice& device, int width, int height,
                                const glm::vec4& clearColor) {
    State& s = S();
    // Set before any camera or screen source is asked for its content.
    Screen::Set(width, height);
    device.BeginFrame(width, height, clearColor);
    const std::vector<Camera*> cams = Camera::AllByDepth();
    // Only grows here; lists beyond the camera count are emptied below and cut off at the end of
    // the frame.
    if (s.lists.size() < cams.size()) s.lists.resize(cams.size());
    for (std::size_t i = 0; i < cams.size(); ++i) Collect(*cams[i], i, s.lists[i]);
    for (std::size_t i = cams.size(); i < s.lists.size(); ++i) s.lists[i].Clear();
    s.screen.Clear();
    // Sources run in the order they were added. A source must not add or remove sources while it
    // runs, as that would change the vector under this loop.
    for (auto& [id, source] : s.sources) source(s.screen);
    if (GlyphAtlas* atlas = GlyphAtlas::IfOpened()) {
        // Comes after texts and screen sources are collected and before the first draw. The
        // collected items point to textMaterial, so they pick up the texture set here.
        atlas->Flush();
        s.textMaterial.SetTexture("_MainTex", atlas->texture());
    }
    for (std::size_t i = 0; i < cams.size(); ++i) device.DrawCamera(s.lists[i]);
    device.DrawScreen(s.screen);
    device.EndFrame();
    // Leaves one list per camera for LastLists.
    s.lists.resize(cams.size());
}

SceneRenderer::SourceId SceneRenderer::AddScreenSource(ScreenSource source) {
    State& s = S();
    // Ids start at 1 and are not reused after a removal, so an old id cannot remove a newer
    // source.
    const SourceId id = s.nextId++;
    s.sources.emplace_back(id, std::move(source));
    return id;
}

void SceneRenderer::RemoveScreenSource(SourceId id) {
    auto& v = S().sources;
    // An unknown id removes nothing.
    v.erase(std::remove_if(v.begin(), v.end(), [id](const auto& p) { return p.first == id; }),
            v.end());
}

const std::vector<DrawList>& SceneRenderer::LastLists() {
    // The next RenderFrame overwrites these lists, and their material pointers last only as long
    // as the renderers' materials do.
    return S().lists;
}

}  // namespace engine
