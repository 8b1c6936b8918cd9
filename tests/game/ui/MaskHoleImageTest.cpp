// The tutorial mask dims its rectangle except for the hole its material describes.
#include "engine/ui/UiMesh.h"
#include "game/ui/MaskHoleImage.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class MaskHoleImageTest : public uitest::UiTest {
protected:
    // Whether some triangle of the mask covers the point.
    static bool Covered(engine::UiMesh& mesh, glm::vec2 p) {
        mesh.Flatten();
        const auto& v = mesh.vertices();
        const auto& idx = mesh.indices();
        auto side = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
            return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        };
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            const glm::vec2 a = v[idx[i]].position, b = v[idx[i + 1]].position,
                            c = v[idx[i + 2]].position;
            const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
            const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
            if (!(neg && pos)) return true;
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
    EXPECT_EQ(all.quadCount(), 1u);  // "_Silder" 0: everything dimmed
    EXPECT_TRUE(mask->HitsLocalPoint({100, 100}));

    mask->material.SetVector(MaskHoleImage::kCenter, {100, -200, 0, 0});
    mask->material.SetInt(MaskHoleImage::kRadius, 200);
    engine::UiMesh holed;
    holed.SetPlacement(glm::mat4(1), 0, std::nullopt);
    mask->Populate(holed);
    EXPECT_FALSE(Covered(holed, {100, -200}));
    EXPECT_FALSE(Covered(holed, {100 + 190, -200}));
    EXPECT_TRUE(Covered(holed, {100 + 215, -200}));
    EXPECT_TRUE(Covered(holed, {-300, 500}));
    EXPECT_FALSE(mask->HitsLocalPoint({150, -150}));
    EXPECT_TRUE(mask->HitsLocalPoint({-300, 500}));

    mask->material.SetInt(MaskHoleImage::kRadius, 6000);
    engine::UiMesh none;
    none.SetPlacement(glm::mat4(1), 0, std::nullopt);
    mask->Populate(none);
    EXPECT_EQ(none.quadCount(), 0u);
}
