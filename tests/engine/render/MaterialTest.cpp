// Materials: named properties read back by kind, batch keys equal exactly when draws may share
// a call, and the per-instance property of the shadow shader does not split batches.
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

using namespace engine;

namespace {

// Checks how Material stores named properties and how its equality decides which draws are folded
// together. SameBatch and BatchKey compare shader and properties but leave out the value that the
// shadow shader takes per instance. DrawList relies on this: it collects pairs of mesh and
// material pointer, sorts them, and returns batches that are ranges into its sorted items. The
// materials must therefore outlive the list.
TEST(MaterialTest, PropertiesReadBackByKindWithFallbacks) {
    Material m;
    m.SetFloat("_YFactor", 0.25f);
    m.SetInt("_Mode", 3);
    m.SetVector("_ShadowPlane", {0, 0.4f, 0, 0});
    m.SetTextureOffset("_MainTex", {0, 0.75f});
    EXPECT_FLOAT_EQ(m.GetFloat("_YFactor"), 0.25f);
    EXPECT_EQ(m.GetInt("_Mode"), 3);
    EXPECT_EQ(m.GetVector("_ShadowPlane"), glm::vec4(0, 0.4f, 0, 0));
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), glm::vec2(0, 0.75f));
    // Never set, so the caller's fallback comes back, and asking does not create the property.
    EXPECT_FLOAT_EQ(m.GetFloat("_DiscardFactor", 9.0f), 9.0f);
    EXPECT_FALSE(m.GetTexture("_MainTex"));
    m.SetFloat("_YFactor", 0.5f);  // overwrites, does not add
    // Four names were set: _YFactor, _Mode, _ShadowPlane and the offset of _MainTex. The failed
    // lookups added none.
    EXPECT_EQ(m.properties().size(), 4u);
}

struct BatchCase {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*change)(Material&);
    bool sameBatch;
};

class MaterialBatchTest : public ::testing::TestWithParam<BatchCase> {};

TEST_P(MaterialBatchTest, BatchesOnlyWhatDrawsAlike) {
    Material a("Custom/RuntimeShadow"), b("Custom/RuntimeShadow");
    // Both materials start out equal, so the change made to b is the only difference under test.
    for (Material* m : {&a, &b}) {
        m->SetVector("_ShadowPlane", {0, 0.4f, 0, 0});
        m->SetVector("_WorldPos", {1, 0, 1, 0});
    }
    GetParam().change(b);
    EXPECT_EQ(a.SameBatch(b), GetParam().sameBatch) << GetParam().what;
    // Equal batches must have equal keys. Nothing is asked of the keys of different materials, so
    // a matching key alone does not prove a shared batch.
    if (GetParam().sameBatch) {
        EXPECT_EQ(a.BatchKey(), b.BatchKey());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MaterialBatchTest,
    ::testing::Values(
        BatchCase{"identical", [](Material&) {}, true},
        BatchCase{"another foot point (per instance)",
                  [](Material& m) {
                      m.SetVector("_WorldPos", {5, 0, 2, 0});
                  },
                  true},
        BatchCase{"another plane",
                  [](Material& m) {
                      m.SetVector("_ShadowPlane", {0, 1, 0, 0});
                  },
                  false},
        BatchCase{"an extra property", [](Material& m) { m.SetFloat("_Extra", 1); }, false},
        BatchCase{"another shader", [](Material& m) { m.SetShader("Custom/Lit"); }, false}));

TEST(DrawListTest, SortsByPassThenFoldsEqualMeshAndMaterialIntoOneBatch) {
    Material lit, shadow("Custom/RuntimeShadow"), red;
    red.SetColor("_Color", {1, 0, 0, 1});
    DrawList list;
    list.Add({MeshHandle{2}, &shadow});
    list.Add({MeshHandle{1}, &lit});
    list.Add({MeshHandle{1}, &red});
    // Separated from its equal by the red item, so the two fold together only if sorting brings
    // them side by side.
    list.Add({MeshHandle{1}, &lit});
    list.Add({MeshHandle{2}, &lit});
    list.Add({MeshHandle{}, &lit});      // no mesh: dropped
    list.Add({MeshHandle{3}, nullptr});  // no material: dropped
    const auto& batches = list.Sort();
    // Mesh 1 lit (twice), mesh 1 red, mesh 2 lit and mesh 2 shadow make four batches from five
    // items.
    ASSERT_EQ(batches.size(), 4u);
    std::size_t instances = 0;
    for (const DrawBatch& b : batches) instances += b.count;
    // Every item with both mesh and material lands in exactly one batch count.
    EXPECT_EQ(instances, 5u);
    // The shadow comes after every opaque draw.
    EXPECT_EQ(list.items()[batches.back().first].material, &shadow);
}

}  // namespace
