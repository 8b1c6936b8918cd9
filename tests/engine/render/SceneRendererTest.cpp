// Draws small scenes offscreen through OpenGL and on the null device: what the camera sees lands
// where it should, shadows darken the floor once where they overlap, texts draw, and both devices
// count the same batched draws.
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/GlRenderDevice.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/TextMesh.h"

using namespace engine;

namespace {

// Renders small scenes through SceneRenderer and judges the resulting pixels and draw counts.
// Window and OpenGL device are created once for the whole suite, while the world with camera, sun
// and floor is built anew for each test. A test adds cubes or text, calls Draw to render and read
// back a picture, and uses ScreenOf to find the pixel where a world point must appear. The null
// device takes the same path, which lets its counts be compared with those of OpenGL.
constexpr int kW = 180, kH = 320;

struct Pixels {
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
    // Four bytes a pixel, rows without padding, row 0 at the top: in a picture 180 wide, (10, 10)
    // starts at byte (10 * 180 + 10) * 4 = 7240. There is no range check, so callers must stay
    // inside the picture.
    glm::ivec3 at(int x, int y) const {
        const std::size_t i = (std::size_t(y) * w + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    // Sum of the three channels, from 0 to 765.
    int brightness(int x, int y) const {
        const glm::ivec3 c = at(x, y);
        return c.r + c.g + c.b;
    }
};

class SceneRendererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Must come before the window is made, as SDL picks its video driver then. The final 0
        // keeps a value already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window = std::make_unique<SdlWindow>("scene test", kW, kH, true);
        // Needs the OpenGL context that the window brings, so it is created after it and released
        // before it.
        device = std::make_unique<GlRenderDevice>();
    }
    static void TearDownTestSuite() {
        device.reset();
        window.reset();
    }
    void SetUp() override {
        World::Reset();
        SceneObject* cam = SceneObject::Create("Camera");
        cam->tag = "MainCamera";
        cam->transform().SetPosition({0, 20, -12});
        cam->transform().LookAt({0, 0, 0});
        camera = cam->AddComponent<Camera>();
        camera->fieldOfView = 40;
        SceneObject* sun = SceneObject::Create("Sun");
        // The sun stays at the origin, so looking at this point is the same as shining along this
        // direction.
        sun->transform().LookAt(glm::normalize(glm::vec3(0.3f, -1.0f, 0.4f)));
        sun->AddComponent<DirectionalLight>();
        SceneObject* floor = SceneObject::Create("Floor");
        floor->transform().localScale = {40, 1, 40};
        auto* r = floor->AddComponent<MeshRenderer>();
        r->mesh = MeshLibrary::Get().Load("Quad");
        r->material().SetColor("_Color", {0.4f, 0.8f, 0.4f, 1});
    }
    // The position names the foot of the cube: it is 2 high and lifted by 1, so it stands on the
    // floor with its top at y = 2.
    MeshRenderer* Cube(const glm::vec3& at, const glm::vec4& color, bool shadow) {
        SceneObject* o = SceneObject::Create("Cube");
        o->transform().SetPosition(at + glm::vec3(0, 1, 0));
        o->transform().localScale = glm::vec3(2);
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = MeshLibrary::Get().Load("Cube");
        r->material().SetColor("_Color", color);
        // Appends a second material, which the shadow test reaches as materials[1].
        if (shadow) r->AddShadowMaterial();
        return r;
    }
    Pixels Draw(RenderDevice& d) {
        SceneRenderer::RenderFrame(d, kW, kH, {0, 0, 0, 1});
        Pixels p;
        d.ReadPixels(p.w, p.h, p.rgba);
        // SOLEMILL_RENDER_TEST_DIR=dir keeps each test's picture for a look.
        if (const char* dir = std::getenv("SOLEMILL_RENDER_TEST_DIR"); dir && &d == device.get()) {
            const std::string file =
                std::string(dir) + "/" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
            stbi_write_png(file.c_str(), p.w, p.h, 4, p.rgba.data(), p.w * 4);
        }
        return p;
    }
    // Drops the depth and cuts the coordinates down to whole pixels, ready for Pixels::at.
    glm::ivec2 ScreenOf(const glm::vec3& world) const {
        const glm::vec3 s = camera->WorldToScreenPoint(world);
        return {int(s.x), int(s.y)};
    }

    static inline std::unique_ptr<SdlWindow> window;
    static inline std::unique_ptr<GlRenderDevice> device;
    // Belongs to the world and is replaced in every SetUp, because resetting the world ends the
    // old one.
    Camera* camera = nullptr;
};

TEST_F(SceneRendererTest, CubeAndFloorAppearWhereTheCameraProjectsThem) {
    Cube({0, 0, 0}, {0.9f, 0.1f, 0.1f, 1}, false);
    const Pixels p = Draw(*device);
    // Centre of the cube's top face, which the raised camera sees directly.
    const glm::ivec2 cube = ScreenOf({0, 2, 0});
    const glm::ivec3 top = p.at(cube.x, cube.y);
    // The floor is mostly green, so strong red with little green can only be the cube.
    EXPECT_GT(top.r, 120);
    EXPECT_LT(top.g, 60);
    const glm::ivec2 floor = ScreenOf({-6, 0, -5});
    const glm::ivec3 ground = p.at(floor.x, floor.y);
    EXPECT_GT(ground.g, ground.r);
    EXPECT_GT(ground.g, 100);
}

TEST_F(SceneRendererTest, OverlappingShadowsDarkenTheFloorOnce) {
    // Two thin posts side by side whose shadows fall across each other.
    MeshRenderer* a = Cube({-1.2f, 0, 0}, {1, 1, 1, 1}, true);
    MeshRenderer* b = Cube({1.2f, 0, 0}, {1, 1, 1, 1}, true);
    // Overrides the size and position given by Cube: 6 high and centred at y = 3, so the post
    // still stands on the floor.
    a->transform().localScale = {0.5f, 6, 0.5f};
    a->transform().SetPosition({-1.2f, 3, 0});
    b->transform().localScale = {0.5f, 6, 0.5f};
    b->transform().SetPosition({1.2f, 3, 0});
    // Light from the side so both shadows run along x and cross the other post's shadow.
    for (Material* m : {&a->materials[1], &b->materials[1]}) {
        // For each 0.45 of height the shadow moves 1 along x, so a post 6 high throws one about 13
        // long. That reaches well past the other post.
        m->SetVector("_ShadowProjDir", {1, -0.45f, 0, 0});
        m->SetColor("_Color", {0, 0, 0, 0.5f});
        m->SetVector("_ShadowFadeParams", {1, 1, 0, 1});  // no fade: equal darkness everywhere
    }
    // Has to follow the loop, which gave both posts the same direction. Now a's shadow runs
    // towards +x from -1.2 and b's towards -x from 1.2, so they overlap between the posts.
    b->materials[1].SetVector("_ShadowProjDir", {-1, -0.45f, 0, 0});
    const Pixels p = Draw(*device);
    const glm::ivec2 onlyA = ScreenOf({-4.0f, 0, 0});    // left of both: only b's shadow
    const glm::ivec2 both = ScreenOf({0.0f, 0, 0});      // between: both shadows
    const glm::ivec2 bare = ScreenOf({0.0f, 0, -4.0f});  // no shadow
    EXPECT_LT(p.brightness(onlyA.x, onlyA.y), p.brightness(bare.x, bare.y) - 60);
    // Black at half strength leaves half the floor's brightness. Blended twice it would leave a
    // quarter, far outside the tolerance of 6.
    EXPECT_NEAR(p.brightness(both.x, both.y), p.brightness(onlyA.x, onlyA.y), 6);
}

TEST_F(SceneRendererTest, TextAndScreenQuadsDrawOverTheScene) {
    SceneObject* label = SceneObject::Create("Label");
    label->transform().SetPosition({0, 1, 0});
    auto* t = label->AddComponent<TextMesh>();
    // Mixes ASCII and Chinese characters, so the text needs glyphs from both ranges.
    t->SetText("$12.5K 你好");
    t->size = 2.0f;
    t->color = {1, 0.9f, 0.2f, 1};
    // Registered with the renderer itself, not the world, so it must be removed by its id or later
    // tests would draw the quad too.
    const auto id = SceneRenderer::AddScreenSource([](ScreenDrawList& list) {
        list.AddQuad(0, Rect{0, 0, 40, 20}, {}, {0, 0, 1, 1});
    });
    const Pixels p = Draw(*device);
    SceneRenderer::RemoveScreenSource(id);
    // The match is exact: the opaque quad covers the corner up to (40, 20) and takes no light or
    // blending from the scene.
    EXPECT_EQ(p.at(10, 10), glm::ivec3(0, 0, 255));
    // Some yellow glyph pixels near the label's projection.
    const glm::ivec2 c = ScreenOf({0, 1, 0});
    int yellow = 0;
    // Searches a band of 30 rows around the label over the full width, since the exact glyph
    // shapes are not known here.
    for (int y = c.y - 15; y < c.y + 15; ++y) {
        for (int x = 0; x < kW; ++x) {
            const glm::ivec3 v = p.at(x, y);
            // The condition adds 1 for each pixel with strong red and green and little blue.
            yellow += v.r > 200 && v.g > 180 && v.b < 100;
        }
    }
    EXPECT_GT(yellow, 20);
}

TEST_F(SceneRendererTest, NullDeviceCountsTheSameBatchedDraws) {
    // Ten equal cubes are one instanced draw; a different colour is another; each shadow run too.
    for (int i = 0; i < 10; ++i) Cube({i * 3.0f - 15, 0, 4}, {1, 1, 1, 1}, true);
    Cube({0, 0, -4}, {1, 0, 0, 1}, false);
    NullRenderDevice null;
    Draw(null);
    Draw(*device);
    // Floor, white cubes, red cube, white cubes' shadows.
    EXPECT_EQ(null.stats().drawCalls, 4);
    EXPECT_EQ(device->stats().drawCalls, null.stats().drawCalls);
    // The floor has 2 triangles and a cube 12, and the ten shadows draw the cube mesh again: 2 +
    // 120 + 12 + 120 = 254.
    EXPECT_EQ(null.stats().triangles, 2 + 10 * 12 + 12 + 10 * 12);
    EXPECT_EQ(device->stats().triangles, null.stats().triangles);
}

}  // namespace
