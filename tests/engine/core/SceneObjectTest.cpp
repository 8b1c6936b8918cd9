// Scene objects: lifecycle order, child paths, weak refs and deferred destroy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Checks how scene objects live, are found and die, by recording what happens to them. Probe
// writes its lifecycle callbacks into this shared log, and the tests compare the log with an exact
// sequence after Engine::Tick has run a frame. The fixture resets the world and empties the log
// before a test, so no entries carry over. Tests that destroy something hold a Ref, because a raw
// pointer can't tell whether its object still exists.
std::vector<std::string> g_calls;

class Probe : public Component {
public:
    // Prefix of the log entries; the tests leave it at "p", so the probes in this file log alike.
    std::string id = "p";

protected:
    void Awake() override { g_calls.push_back(id + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
    void Start() override { g_calls.push_back(id + ".Start"); }
    void Update() override { g_calls.push_back(id + ".Update"); }
    void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
};

class SceneObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset comes before the clear, so anything a leftover probe logs while its world goes is
        // dropped too.
        World::Reset();
        g_calls.clear();
    }
    void TearDown() override { World::Reset(); }
};

TEST_F(SceneObjectTest, LifecycleRunsInOrderAndDestroyIsDeferred) {
    SceneObject* o = SceneObject::Create("A");
    o->AddComponent<Probe>();
    // Awake and OnEnable are logged inside AddComponent, before any tick, because the object is
    // active.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    Engine::Tick(0.016f);
    Engine::Tick(0.016f);
    // Two ticks add one Start and two Updates: Start waits for the first frame and does not
    // repeat.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update",
                                                 "p.Update"}));
    g_calls.clear();
    Ref<SceneObject> ref(o);
    Destroy(o);
    EXPECT_TRUE(ref);  // still there, and still updated, until the end of the frame
    Engine::Tick(0.016f);
    EXPECT_FALSE(ref);
    // Arrow and star on a dead or empty Ref throw instead of handing out a bad pointer, so a
    // caller must test the Ref first.
    EXPECT_THROW(ref->name(), std::logic_error) << "no reach into a destroyed object";
    EXPECT_THROW(*Ref<SceneObject>(), std::logic_error);
    // The frame that frees the object still updates it, then disables it, then destroys it.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Update", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(SceneObjectTest, InactiveParentHoldsBackAwakeAndUpdates) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->SetActive(false);
    SceneObject* child = SceneObject::Create("Child", parent);
    child->AddComponent<Probe>();
    Engine::Tick(0.016f);
    // The child was never switched off itself; its inactive parent alone holds back even Awake,
    // and a tick changes nothing.
    EXPECT_TRUE(g_calls.empty());
    parent->SetActive(true);
    Engine::Tick(0.016f);
    // Checked only after a tick, so the order is pinned but not whether Awake ran in SetActive or
    // in the frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update"}));
    g_calls.clear();
    parent->SetActive(false);
    // No tick in between: OnDisable reaches the child's component during SetActive itself.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.OnDisable"}));
}

TEST_F(SceneObjectTest, FindFollowsChildPaths) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* a = SceneObject::Create("A", root);
    SceneObject* b = SceneObject::Create("B", a);
    // Paths start below the object searched, so Root is not named here, while the world-wide
    // search below names it first.
    EXPECT_EQ(root->Find("A/B"), b);
    EXPECT_EQ(root->Find("A"), a);
    EXPECT_EQ(root->Find("A/C"), nullptr);
    EXPECT_EQ(World::Get().Find("Root/A/B"), b);
}

TEST_F(SceneObjectTest, ReparentingKeepsWorldPlacement) {
    SceneObject* p = SceneObject::Create("P");
    p->transform().localPosition = {10, 0, 0};
    p->transform().localScale = {2, 2, 2};
    SceneObject* c = SceneObject::Create("C");
    c->transform().localPosition = {12, 4, 0};
    c->SetParent(p);
    // World x 12 under a parent at 10 with scale 2 becomes local (12 - 10) / 2 = 1, and y becomes
    // 4 / 2 = 2. Back in world space that is 10 + 1 * 2 = 12.
    EXPECT_NEAR(c->transform().localPosition.x, 1.0f, 1e-5f);
    EXPECT_NEAR(c->transform().localPosition.y, 2.0f, 1e-5f);
    EXPECT_NEAR(c->transform().position().x, 12.0f, 1e-4f);
}

TEST_F(SceneObjectTest, PersistentObjectsSurviveSceneReplacement) {
    SceneObject* keep = SceneObject::Create("Keep");
    DontDestroyOnLoad(keep);
    SceneObject* lose = SceneObject::Create("Lose");
    Ref<SceneObject> keepRef(keep), loseRef(lose);
    // The old scene's objects are gone as soon as this returns; the checks below run without a
    // tick.
    World::Get().CreateScene("Next", true);
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(loseRef);
}

// A component that leaves something behind on its own object while it is destroyed.
class Spawner : public Component {
protected:
    void OnDestroy() override {
        // Adds eight children and eight probes to the object while its own teardown is running, so
        // both its child and component lists change under it.
        for (int i = 0; i < 8; ++i) {
            SceneObject::Create("Debris", &sceneObject())->AddComponent<Probe>();
            sceneObject().AddComponent<Probe>();
        }
    }
};

TEST_F(SceneObjectTest, OnDestroyMayAddToTheObjectBeingDestroyed) {
    SceneObject* o = SceneObject::Create("A");
    o->AddComponent<Spawner>();
    Ref<SceneObject> ref(o);
    Destroy(o);
    Engine::Tick(0.016f);
    EXPECT_FALSE(ref);
    // Cleared after the destroying frame, since the probes may log during it; what matters is that
    // the next frame logs nothing.
    g_calls.clear();
    Engine::Tick(0.016f);  // nothing of the freed object is left to update
    EXPECT_TRUE(g_calls.empty());
}

// Look-ups by a base class and by an interface that is not a component, as the UI's handlers are.
class Clickable {
public:
    virtual ~Clickable() = default;
};
class Shape : public Component {};
class Box : public Shape {};
// The Clickable part is a second base, so its address can differ from that of the component.
class TapTarget : public Component, public Clickable {};

TEST_F(SceneObjectTest, ComponentLookupsFollowAddsAndDestroysOfTheObjectsComponents) {
    SceneObject* o = SceneObject::Create("A");
    // A miss is remembered too: a component added afterwards must still be found.
    EXPECT_EQ(o->GetComponent<Shape>(), nullptr);
    EXPECT_EQ(o->GetComponent<Clickable>(), nullptr);
    Box* first = o->AddComponent<Box>();
    TapTarget* button = o->AddComponent<TapTarget>();
    Shape* second = o->AddComponent<Shape>();
    // Box counts as a Shape and was added before the plain Shape, so it wins; the TapTarget
    // between them is no Shape.
    EXPECT_EQ(o->GetComponent<Shape>(), first) << "the first added of the base class";
    EXPECT_EQ(o->GetComponent<Box>(), first);
    EXPECT_EQ(o->GetComponent<Component>(), first);
    // The look-up must return the Clickable part of the button, which is what the cast yields, not
    // the bare component address.
    EXPECT_EQ(o->GetComponent<Clickable>(), static_cast<Clickable*>(button));
    // Asking a component searches its whole object, and a const type finds the same component.
    EXPECT_EQ(first->GetComponent<const TapTarget>(), button);
    // Marked for destruction: skipped at once, before the end of the frame frees it.
    Destroy(first);
    // The next Shape in line takes over, whereas Box has no second candidate and gives null.
    EXPECT_EQ(o->GetComponent<Shape>(), second);
    EXPECT_EQ(o->GetComponent<Box>(), nullptr);
    Engine::Tick(0.016f);
    // The same answer after the frame has freed the first one: a remembered result must not point
    // at it.
    EXPECT_EQ(o->GetComponent<Shape>(), second);
    Destroy(second);
    Engine::Tick(0.016f);
    EXPECT_EQ(o->GetComponent<Shape>(), nullptr);
    EXPECT_EQ(o->GetComponent<TapTarget>(), button);
}

TEST_F(SceneObjectTest, ComponentLookupsInChildrenAndParentsSkipInactiveBranches) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* hidden = SceneObject::Create("Hidden", root);
    SceneObject* leaf = SceneObject::Create("Leaf", hidden);
    SceneObject* shown = SceneObject::Create("Shown", root);
    Box* deep = leaf->AddComponent<Box>();
    Shape* near = shown->AddComponent<Shape>();
    hidden->SetActive(false);
    // Hidden is the earlier child but inactive, so its Box is passed over. With true, inactive
    // branches count and the Box in Hidden is met first.
    EXPECT_EQ(root->GetComponentInChildren<Shape>(), near);
    EXPECT_EQ(root->GetComponentInChildren<Shape>(true), deep);
    EXPECT_EQ(root->GetComponentInChildren<Box>(), nullptr);
    EXPECT_EQ(hidden->GetComponentInChildren<Box>(), nullptr) << "itself inactive";
    hidden->SetActive(true);
    EXPECT_EQ(root->GetComponentInChildren<Box>(), deep);
    // The upward search starts at the object itself, so Leaf finds its own Box.
    EXPECT_EQ(leaf->GetComponentInParent<Shape>(), deep);
    Destroy(deep);
    // A component marked for destruction is skipped here as well, and no ancestor has a Shape.
    EXPECT_EQ(leaf->GetComponentInParent<Shape>(), nullptr);
    EXPECT_EQ(shown->GetComponentInParent<Component>(), near);
}

}  // namespace
