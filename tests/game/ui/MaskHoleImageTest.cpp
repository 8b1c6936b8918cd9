// The tutorial mask dims its rectangle except for the hole its material describes.
#include "engine/ui/UiMesh.h"
#include "game/ui/MaskHoleImage.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// Builds the mask's mesh by hand and asks which local points its quads cover and which points take
// a touch, with no hole, a hole inside the rectangle and a hole larger than it. The hole is read
// from the material's vector and integer, so a change shows only in a mesh filled afterwards, and
// each case fills a fresh one.
class MaskHoleImageTest : public uitest::UiTest {
protected:
    // Whether some quad of the mask covers the point (its quads are upright rectangles).
    static bool Covered(const engine::UiMesh& mesh, glm::vec2 p) {
        for (const auto& quad : mesh.quads()) {
            glm::vec2 lo = quad.corners[0], hi = quad.corners[0];
            for (const auto& c : quad.corners) {
                lo = glm::min(lo, c);
                hi = glm::max(hi, c);
            }
            // The comparisons are strict, so a point on the edge between two quads counts as
            // uncovered.
            if (p.x > lo.x && p.x < hi.x && p.y > lo.y && p.y < hi.y) return true;
        }
        return false;
    }
};

}  // namespace

TEST_F(MaskHoleImageTest, DimsAllButTheHoleAndLetsTouchesThroughIt) {
    auto* rect = Rect("Mask", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {720, 1280}, {0, 0});
    auto* mask = rect->sceneObject().AddComponent<MaskHoleImage>();
    engine::UiMesh all;
    all.SetPlacement(glm::mat4(1), 0, std::nullopt);
    mask->Populate(all);
    EXPECT_EQ(all.quads().size(), 1u);  // "_Silder" 0: everything dimmed
    EXPECT_TRUE(mask->HitsLocalPoint({100, 100}));

    // Local points start at the centre, so this hole lies right of it and below.
    mask->material.SetVector(MaskHoleImage::kCenter, {100, -200, 0, 0});
    mask->material.SetInt(MaskHoleImage::kRadius, 200);
    engine::UiMesh holed;
    holed.SetPlacement(glm::mat4(1), 0, std::nullopt);
    mask->Populate(holed);
    EXPECT_FALSE(Covered(holed, {100, -200}));
    EXPECT_FALSE(Covered(holed, {100 + 190, -200}));
    EXPECT_TRUE(Covered(holed, {100 + 215, -199}));
    EXPECT_TRUE(Covered(holed, {-300, 500}));
    EXPECT_FALSE(mask->HitsLocalPoint({150, -150}));
    EXPECT_TRUE(mask->HitsLocalPoint({-300, 500}));

    // The farthest corner is about 958 from the hole's centre, so the hole swallows the whole
    // rectangle.
    mask->material.SetInt(MaskHoleImage::kRadius, 6000);
    engine::UiMesh none;
    none.SetPlacement(glm::mat4(1), 0, std::nullopt);
    mask->Populate(none);
    EXPECT_EQ(none.quads().size(), 0u);
}
